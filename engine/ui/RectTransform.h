#pragma once
#include <array>
#include <cstdint>

#include "engine/render/Rect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Vector2.h"

namespace engine {
class Canvas;
class Transform;

// Where an interface element sits inside its parent's rectangle, in canvas units.
// Anchors (0..1 of the parent) fix the reference points, `anchoredPosition` moves the pivot from
// them, `sizeDelta` is the size beyond the anchors' span. The object's Transform adds its local
// scale and z rotation around the pivot.
class RectTransform : public Component {
public:
    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vector2 v) { anchorMin_ = v; }
    void SetAnchorMax(Vector2 v) { anchorMax_ = v; }
    void SetAnchors(Vector2 min, Vector2 max)
    {
        anchorMin_ = min;
        anchorMax_ = max;
    }
    void SetPivot(Vector2 v) { pivot_ = v; }
    void SetAnchoredPosition(Vector2 v) { anchoredPosition_ = v; }
    void SetSizeDelta(Vector2 v) { sizeDelta_ = v; }
    // Lower-left and upper-right corners relative to their anchors.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    // The pivot's place relative to the parent's pivot; moving it moves the anchored position.
    Vector2 localPosition() const;
    void SetLocalPosition(Vector2 v);

    // The rectangle around the pivot (x, y = lower-left corner relative to the pivot).
    Rect rect() const;
    // The rectangle's four corners in canvas space (lower-left, upper-left, upper-right, lower-right).
    std::array<Vector2, 4> canvasCorners() const;
    bool ContainsCanvasPoint(Vector2 point) const;
    // The nearest RectTransform above this one, or null at a canvas root.
    RectTransform* parentRect() const;

private:
    // The parent's rectangle in its own pivot space (the canvas's full area at the root).
    Rect ParentRect() const;
    Vector2 PivotInParent() const;
    // The nearest RectTransform on the objects above, whether or not this one is a canvas.
    RectTransform* RectAbove() const;
    // This element's rectangle and pivot, given its parent's rectangle.
    Rect AroundPivot(Vector2 size) const;
    Rect RectIn(const Rect& parent) const;
    Vector2 PivotIn(const Rect& parent) const;
    const Canvas* OwnCanvas() const;

    Vector2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_, sizeDelta_{100.f, 100.f};
    mutable const Canvas* canvas_ = nullptr;
    mutable uint64_t canvasVersion_ = ~uint64_t{0};
    mutable RectTransform* above_ = nullptr;
    mutable const Transform* aboveParent_ = nullptr;
    mutable uint64_t aboveVersion_ = ~uint64_t{0};
};

} // namespace engine
