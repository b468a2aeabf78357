#include "game/art/WindowBox.h"

#include <cmath>
#include <map>
#include <utility>

#include "engine/render/ImagePainter.h"

namespace {
// Half a pixel per canvas unit: a window is large and soft-edged, so this is plenty.
constexpr float kPixelsPerUnit = 0.5f;
constexpr int kShadowLayers = 6;

engine::Bitmap Paint(engine::Vector2 size)
{
    using P = engine::ImagePainter;
    const engine::Vector2 picture = WindowBox::PictureSize(size) * kPixelsPerUnit;
    engine::Bitmap image(static_cast<int>(std::ceil(picture.x)), static_cast<int>(std::ceil(picture.y)),
                         {255, 255, 255, 0});
    P p(image);
    const float reach = WindowBox::kShadowReach * kPixelsPerUnit;
    const float radius = WindowBox::kCornerRadius * kPixelsPerUnit;
    const glm::vec2 lo{reach, reach}, hi{picture.x - reach, picture.y - reach};
    const float dropPx = WindowBox::kShadowDrop * kPixelsPerUnit;
    const float spread = reach - dropPx; // beyond the box on every side, before the drop
    const glm::vec2 drop{0.f, dropPx};
    // The box's inside, a pixel in from where its edge softens, ends up plain white whatever
    // lies below it: the shadow is painted only round it (painting all of it took 10 to 25 ms).
    const glm::ivec2 insideMin(static_cast<int>(std::ceil(lo.x)) + 1, static_cast<int>(std::ceil(lo.y + radius)) + 1);
    const glm::ivec2 insideMax(static_cast<int>(std::floor(hi.x)) - 2, static_cast<int>(std::floor(hi.y - radius)) - 2);
    p.LeaveHole(insideMin, insideMax);
    // The shadow: dark boxes growing outwards, each faint, so that together they fade softly.
    for (int i = kShadowLayers; i >= 1; --i) {
        const float grow = spread * static_cast<float>(i) / kShadowLayers;
        p.Box(lo - grow + drop, hi + grow + drop, P::Hex(0x1E1410, 14), radius + grow);
    }
    p.Box(lo, hi, P::Hex(0xFFFFFF), radius);
    p.Fill(insideMin, insideMax, P::Hex(0xFFFFFF));
    return image;
}
} // namespace

engine::Vector2 WindowBox::PictureSize(engine::Vector2 size)
{
    return {size.x + 2.f * kShadowReach, size.y + 2.f * kShadowReach};
}

std::shared_ptr<const engine::Sprite> WindowBox::For(engine::Vector2 size)
{
    static std::map<std::pair<int, int>, std::shared_ptr<const engine::Sprite>> made;
    const std::pair<int, int> key{static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y))};
    if (auto it = made.find(key); it != made.end()) return it->second;
    auto image = std::make_shared<engine::Bitmap>(Paint(size));
    image->SetRepaint([size] { return Paint(size); });
    auto sprite = engine::Sprite::Create("windowBox", std::move(image), kPixelsPerUnit);
    made[key] = sprite;
    return sprite;
}

void WindowBox::PaintAhead(engine::Vector2 size) { For(size)->image()->Pack(); }
