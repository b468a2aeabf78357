#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Vector2.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class RectTransform;

// A list that a finger drags: its content moves inside the viewport (this object, which
// usually carries a Mask), glides on after release and slows down, and stops at either end.
// A press that moves less than the event system's threshold stays a tap on what is under it.
class ScrollRect : public Component,
                   public IDragHandler,
                   public IBeginDragHandler,
                   public IEndDragHandler,
                   public IPointerDownHandler {
public:
    RectTransform* content = nullptr;
    bool vertical = true;
    bool horizontal = false;
    bool inertia = true;
    // The part of the speed kept after one second of gliding.
    float decelerationRate = 0.135f;

    Vector2 velocity() const { return velocity_; }
    bool dragging() const { return dragging_; }
    // How far the content can move from its resting place, in canvas units (x to the left, y up).
    Vector2 ScrollRange() const;
    // Puts the content at this offset from its resting place, clamped to the ends.
    void SetScrollOffset(Vector2 offset);
    Vector2 scrollOffset() const;
    // Scrolls so that `child` (somewhere under the content) lies wholly inside the viewport.
    void ScrollIntoView(const RectTransform& child);

    void OnPointerDown(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void Update() override;

private:
    Vector2 CanvasDelta(const PointerEventData& data) const;
    Vector2 Clamp(Vector2 offset) const;
    void Glide(float dt);

    Vector2 rest_;
    bool restKnown_ = false;
    bool dragging_ = false;
    Vector2 velocity_;
};

} // namespace engine
