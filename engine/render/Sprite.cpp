/*
 * Builds sprites that share ownership of their bitmap, and reports its size in pixels.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::string name, std::shared_ptr<const Bitmap> image, float pixelsPerUnit,
                                       Vector2 pivot)
{
    auto sprite = std::make_shared<Sprite>();
    sprite->name_ = std::move(name);
    sprite->image_ = std::move(image);
    // Zero or negative values become 0.0001, because worldSize() divides by this.
    sprite->pixelsPerUnit_ = std::max(0.0001f, pixelsPerUnit);
    sprite->pivot_ = pivot;
    return sprite;
}

Vector2 Sprite::pixelSize() const
{
    // A sprite may be created without a picture.
    if (!image_) return {};
    return {static_cast<float>(image_->width()), static_cast<float>(image_->height())};
}

} // namespace engine
