#include "engine/ui/RectTransform.h"

#include <cmath>
#include <span>
#include <vector>

#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {
Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// An element's turn in the canvas plane; most are not turned, and need no angle decomposition.
float TurnRadians(const Transform& t)
{
    if (t.localRotation() == Quaternion::identity()) return 0.f;
    return t.localEulerAngles().z * 3.14159265f / 180.f;
}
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
    if (OwnCanvas() != nullptr) return nullptr;
    return RectAbove();
}

// Both lookups are kept while the objects they looked at keep their components: a canvas and
// its elements are asked for their rectangles many times a frame.
const Canvas* RectTransform::OwnCanvas() const
{
    const uint64_t version = gameObject()->componentsVersion();
    if (canvasVersion_ != version) {
        canvas_ = gameObject()->GetComponent<Canvas>();
        canvasVersion_ = version;
    }
    return canvas_;
}

RectTransform* RectTransform::RectAbove() const
{
    Transform* parent = transform()->parent();
    if (parent == nullptr) return nullptr;
    const uint64_t version = parent->gameObject()->componentsVersion();
    if (parent == aboveParent_ && version == aboveVersion_) return above_;
    for (Transform* t = parent; t != nullptr; t = t->parent()) {
        if (auto* r = t->gameObject()->GetComponent<RectTransform>()) {
            // Kept only when it is the parent's own: one further up may change unseen.
            if (t == parent) aboveParent_ = parent, aboveVersion_ = version, above_ = r;
            return r;
        }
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

Rect RectTransform::AroundPivot(Vector2 size) const { return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y}; }

Rect RectTransform::RectIn(const Rect& parent) const
{
    return AroundPivot(Scale(parent.size(), anchorMax_ - anchorMin_) + sizeDelta_);
}

Vector2 RectTransform::PivotIn(const Rect& parent) const
{
    const Vector2 aMin = parent.min() + Scale(parent.size(), anchorMin_);
    const Vector2 aMax = parent.min() + Scale(parent.size(), anchorMax_);
    return aMin + Scale(aMax - aMin, pivot_) + anchoredPosition_;
}

Rect RectTransform::rect() const
{
    if (const Canvas* canvas = OwnCanvas()) return AroundPivot(canvas->size());
    return RectIn(ParentRect());
}

Vector2 RectTransform::PivotInParent() const
{
    if (const Canvas* canvas = OwnCanvas()) return Scale(canvas->size(), pivot_);
    return PivotIn(ParentRect());
}

Vector2 RectTransform::localPosition() const { return PivotInParent(); }

void RectTransform::SetLocalPosition(Vector2 v) { anchoredPosition_ += v - localPosition(); }

std::array<Vector2, 4> RectTransform::canvasCorners() const
{
    // The chain up to the canvas: each level's rectangle is worked out once, from the top down,
    // where asking each level for its own would walk the levels above it again.
    struct Level {
        const RectTransform* at;
        const Canvas* canvas;
        Vector2 pivot;
    };
    // Kept on the stack: a floating text asks for its corners every frame.
    constexpr size_t kFew = 16;
    std::array<Level, kFew> few;
    std::vector<Level> many; // a deeper chain
    size_t depth = 0;
    for (const RectTransform* at = this; at != nullptr; at = at->RectAbove()) {
        const Level level{at, at->OwnCanvas(), {}};
        if (depth == kFew) many.assign(few.begin(), few.end());
        if (depth < kFew)
            few[depth] = level;
        else
            many.push_back(level);
        ++depth;
        if (level.canvas) break;
    }
    const std::span<Level> chain = depth <= kFew ? std::span<Level>(few.data(), depth) : std::span<Level>(many);
    Rect own = chain.back().canvas ? Rect{} : chain.back().at->ParentRect();
    for (auto level = chain.rbegin(); level != chain.rend(); ++level) {
        const RectTransform& at = *level->at;
        if (level->canvas) {
            const Vector2 size = level->canvas->size();
            level->pivot = Scale(size, at.pivot_);
            own = at.AroundPivot(size);
        } else {
            level->pivot = at.PivotIn(own);
            own = at.RectIn(own);
        }
    }
    std::array<Vector2, 4> corners{Vector2{own.xMin(), own.yMin()}, Vector2{own.xMin(), own.yMax()},
                                   Vector2{own.xMax(), own.yMax()}, Vector2{own.xMax(), own.yMin()}};
    for (const Level& level : chain) {
        const bool root = level.canvas != nullptr;
        const Vector3 scale = root ? Vector3::one() : level.at->transform()->localScale();
        const float angle = root ? 0.f : TurnRadians(*level.at->transform());
        const float c = std::cos(angle), s = std::sin(angle);
        for (Vector2& p : corners) {
            const Vector2 scaled{p.x * scale.x, p.y * scale.y};
            p = Vector2{scaled.x * c - scaled.y * s, scaled.x * s + scaled.y * c} + level.pivot;
        }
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
