#pragma once
#include <memory>
#include <string>

#include "engine/render/Bitmap.h"
#include "engine/scene/Vector2.h"

namespace engine {

// A picture ready to be shown in the world or on the interface. Its world size at scale 1 is
// its pixel size divided by `pixelsPerUnit`; the pivot is where its transform sits (0..1, from bottom-left).
class Sprite {
public:
    static std::shared_ptr<Sprite> Create(std::string name, std::shared_ptr<const Bitmap> image,
                                          float pixelsPerUnit = 100.f, Vector2 pivot = {0.5f, 0.5f});

    const std::string& name() const { return name_; }
    const std::shared_ptr<const Bitmap>& image() const { return image_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 pixelSize() const;
    Vector2 worldSize() const { return pixelSize() / pixelsPerUnit_; }

private:
    std::string name_;
    std::shared_ptr<const Bitmap> image_;
    float pixelsPerUnit_ = 100.f;
    Vector2 pivot_{0.5f, 0.5f};
};

} // namespace engine
