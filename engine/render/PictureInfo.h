#pragma once
#include "engine/render/Bitmap.h"

namespace engine {

// What the renderer wants to know of a picture's pixels, found once when it is uploaded.
struct PictureInfo {
    int width = 0, height = 0;
    // Every pixel fully opaque: it can be drawn without blending.
    bool opaque = false;
    // The box of the pixels that are not fully transparent, in pixels (x1, y1 exclusive; empty when
    // the picture is all transparent). Rows count from the top, as in the picture.
    int inkX0 = 0, inkY0 = 0, inkX1 = 0, inkY1 = 0;

    static PictureInfo Of(const Bitmap& image);
    bool blank() const { return inkX1 <= inkX0 || inkY1 <= inkY0; }
};

} // namespace engine
