/*
 * Finds an object's clip area by walking up to the root and intersecting the bounds of the enabled
 * masks it meets, starting with the object itself.
 */
#include "engine/ui/Mask.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
// The box is axis-aligned, so a turned mask clips to the box around its corners rather than to its
// turned shape.
Rect Bounds(const RectTransform& rect)
{
    const auto corners = rect.canvasCorners();
    Vector2 lo = corners[0], hi = corners[0];
    for (Vector2 c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Rect Overlap(Rect a, Rect b)
{
    const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // Masks that do not meet give a rectangle of zero size, which still clips; only an empty
    // optional means unclipped.
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}
} // namespace

std::optional<Rect> Mask::ClipRectOf(const GameObject* object)
{
    std::optional<Rect> clip;
    for (const Transform* t = object ? object->transform() : nullptr; t != nullptr; t = t->parent()) {
        const Mask* mask = t->gameObject()->GetComponent<Mask>();
        const RectTransform* rect = t->gameObject()->GetComponent<RectTransform>();
        if (mask == nullptr || !mask->enabled() || rect == nullptr) continue;
        clip = clip ? Overlap(*clip, Bounds(*rect)) : Bounds(*rect);
    }
    return clip;
}

} // namespace engine
