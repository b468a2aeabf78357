#pragma once
#include <functional>
#include <string>

#include "engine/render/Bitmap.h"
#include "engine/scene/Vector2.h"

// Looks at rendered frames. Screen points are pixels from the bottom-left, like the engine's.
class PictureProbe {
public:
    explicit PictureProbe(const engine::Bitmap& picture) : picture_(picture) { }

    engine::Bitmap::Pixel At(engine::Vector2 screen) const;
    // Distinct colours, counting each channel in steps of 8.
    int DistinctColors() const;
    // Pixels within `radius` of `screen` for which `match` holds.
    int Count(engine::Vector2 screen, int radius, const std::function<bool(engine::Bitmap::Pixel)>& match) const;
    // The mean x (screen pixels) of the matching pixels in the rows [yMin, yMax]; -1 if none.
    float MeanX(float yMin, float yMax, const std::function<bool(engine::Bitmap::Pixel)>& match) const;

    static bool Near(engine::Bitmap::Pixel a, engine::Bitmap::Pixel b, int tolerance);
    // The plate's glaze: bright and nearly grey.
    static bool PlateLike(engine::Bitmap::Pixel p);
    static std::string PicturesDir();

private:
    const engine::Bitmap& picture_;
};
