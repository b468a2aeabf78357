#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {
Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
} // namespace

Vector2 RectTransform::offsetMin() const { return anchoredPosition_ - Scale(sizeDelta_, pivot_); }
Vector2 RectTransform::offsetMax() const { return anchoredPosition_ + Scale(sizeDelta_, Vector2::one() - pivot_); }

void RectTransform::SetOffsetMin(Vector2 v)
{
    const Vector2 d = v - offsetMin();
    sizeDelta_ -= d;
    anchoredPosition_ += Scale(d, Vector2::one() - pivot_);
}

void RectTransform::SetOffsetMax(Vector2 v)
{
    const Vector2 d = v - offsetMax();
    sizeDelta_ += d;
    anchoredPosition_ += Scale(d, pivot_);
}

RectTransform* RectTransform::parentRect() const
{
    if (gameObject()->GetComponent<Canvas>() != nullptr) return nullptr;
    for (Transform* t = transform()->parent(); t != nullptr; t = t->parent()) {
        if (auto* r = t->gameObject()->GetComponent<RectTransform>()) return r;
    }
    return nullptr;
}

Rect RectTransform::ParentRect() const
{
    if (RectTransform* parent = parentRect()) return parent->rect();
    // At the top: the canvas area, with canvas space's origin at its lower-left corner.
    const Canvas* canvas = gameObject()->GetComponentInParent<Canvas>();
    const Vector2 size = canvas != nullptr
                             ? canvas->size()
                             : Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    return {0.f, 0.f, size.x, size.y};
}

Rect RectTransform::rect() const
{
    Vector2 size;
    if (const Canvas* canvas = gameObject()->GetComponent<Canvas>()) {
        size = canvas->size();
    } else {
        const Rect p = ParentRect();
        size = Scale(p.size(), anchorMax_ - anchorMin_) + sizeDelta_;
    }
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::PivotInParent() const
{
    if (const Canvas* canvas = gameObject()->GetComponent<Canvas>()) return Scale(canvas->size(), pivot_);
    const Rect p = ParentRect();
    const Vector2 aMin = p.min() + Scale(p.size(), anchorMin_);
    const Vector2 aMax = p.min() + Scale(p.size(), anchorMax_);
    return aMin + Scale(aMax - aMin, pivot_) + anchoredPosition_;
}

Vector2 RectTransform::localPosition() const { return PivotInParent(); }

void RectTransform::SetLocalPosition(Vector2 v) { anchoredPosition_ += v - localPosition(); }

std::array<Vector2, 4> RectTransform::canvasCorners() const
{
    const Rect r = rect();
    std::array<Vector2, 4> corners{Vector2{r.xMin(), r.yMin()}, Vector2{r.xMin(), r.yMax()},
                                   Vector2{r.xMax(), r.yMax()}, Vector2{r.xMax(), r.yMin()}};
    for (const RectTransform* at = this; at != nullptr; at = at->parentRect()) {
        const bool root = at->gameObject()->GetComponent<Canvas>() != nullptr;
        const Vector3 scale = root ? Vector3::one() : at->transform()->localScale();
        const float angle = root ? 0.f : at->transform()->localEulerAngles().z * 3.14159265f / 180.f;
        const float c = std::cos(angle), s = std::sin(angle);
        const Vector2 pivot = at->PivotInParent();
        for (Vector2& p : corners) {
            const Vector2 scaled{p.x * scale.x, p.y * scale.y};
            p = Vector2{scaled.x * c - scaled.y * s, scaled.x * s + scaled.y * c} + pivot;
        }
        if (root) break;
    }
    return corners;
}

bool RectTransform::ContainsCanvasPoint(Vector2 point) const
{
    const auto q = canvasCorners();
    if (std::fabs(Cross(q[2] - q[0], q[3] - q[1])) < 1e-6f) return false; // no area, nothing to hit
    // Inside a convex quad: the point is on the same side of all four edges.
    int positive = 0, negative = 0;
    for (int i = 0; i < 4; ++i) {
        const float side = Cross(q[(i + 1) % 4] - q[i], point - q[i]);
        if (side > 0.f) ++positive;
        if (side < 0.f) ++negative;
    }
    return positive == 0 || negative == 0;
}

} // namespace engine
