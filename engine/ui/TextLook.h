#pragma once
#include <memory>
#include <string>

#include "engine/render/Bitmap.h"
#include "engine/scene/Vector2.h"
#include "engine/ui/TextRasterizer.h"

namespace engine {

// The pictures of a label: the glyphs, and the rim and halo under them (null when it has none).
struct TextPictures {
    int fontSize = 0; // canvas units, after best fit
    std::shared_ptr<Bitmap> fill, rim, halo;
};

// Everything a label's pictures are made from: two labels of equal looks get the same pixels.
struct TextLook {
    std::string text;
    int size = 0; // canvas units, before best fit
    float pixelsPerUnit = 0.f;
    TextStyle style; // the pixel size of `size`, the weight, the alignment and the wrap width
    int outline = -1, shadow = -1; // pixels
    // Best fit's room (canvas units) and least size; zero without best fit.
    Vector2 fitBox;
    int fitMin = 0;
    bool bestFit = false;

    bool operator==(const TextLook&) const = default;
    // The label's pictures drawn now: best fit steps the size down by a tenth until the text fits.
    TextPictures Draw() const;
};

} // namespace engine
