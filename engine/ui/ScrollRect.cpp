/*
 * Scrolls by writing the content's anchored position as a resting place plus a clamped offset. A
 * press stops the glide, a drag shifts the offset and feeds the velocity, and once the drag ends
 * Update glides on that velocity until it decays or reaches an end. Dragging, gliding and
 * ScrollIntoView all move the content through SetScrollOffset, which does the clamping.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
// Below this speed (canvas units per second) a glide ends.
constexpr float kStopSpeed = 1.f;

float Span(const RectTransform& rect) { return rect.rect().height; }
} // namespace

Vector2 ScrollRect::ScrollRange() const
{
    const auto* viewport = gameObject()->GetComponent<RectTransform>();
    if (content == nullptr || viewport == nullptr) return {};
    const Rect view = viewport->rect(), list = content->rect();
    // A list 900 high in a 600 viewport can move 300; one shorter than the viewport gives 0 and
    // stays put.
    return {horizontal ? std::max(0.f, list.width - view.width) : 0.f,
            vertical ? std::max(0.f, Span(*content) - Span(*viewport)) : 0.f};
}

Vector2 ScrollRect::Clamp(Vector2 offset) const
{
    const Vector2 range = ScrollRange();
    return {std::clamp(offset.x, 0.f, range.x), std::clamp(offset.y, 0.f, range.y)};
}

Vector2 ScrollRect::scrollOffset() const
{
    if (content == nullptr) return {};
    // Before the first SetScrollOffset the current position counts as the resting place, so the
    // offset reads zero.
    const Vector2 rest = restKnown_ ? rest_ : content->anchoredPosition();
    const Vector2 at = content->anchoredPosition();
    return {rest.x - at.x, at.y - rest.y};
}

void ScrollRect::SetScrollOffset(Vector2 offset)
{
    if (content == nullptr) return;
    // The resting place is fixed once, before the content is first moved; taking it again later
    // would make the scrolled position the new zero.
    if (!restKnown_) {
        rest_ = content->anchoredPosition();
        restKnown_ = true;
    }
    const Vector2 o = Clamp(offset);
    content->SetAnchoredPosition({rest_.x - o.x, rest_.y + o.y});
}

void ScrollRect::ScrollIntoView(const RectTransform& child)
{
    const auto* viewport = gameObject()->GetComponent<RectTransform>();
    if (content == nullptr || viewport == nullptr) return;
    const auto view = viewport->canvasCorners(), item = child.canvasCorners();
    Vector2 offset = scrollOffset();
    // Corners: [0] lower-left, [2] upper-right.
    if (item[2].y > view[2].y) offset.y -= item[2].y - view[2].y;
    if (item[0].y < view[0].y) offset.y += view[0].y - item[0].y;
    if (item[2].x > view[2].x) offset.x += item[2].x - view[2].x;
    if (item[0].x < view[0].x) offset.x -= view[0].x - item[0].x;
    // A glide still running would carry the child out of view again.
    velocity_ = {};
    SetScrollOffset(offset);
}

Vector2 ScrollRect::CanvasDelta(const PointerEventData& data) const
{
    const Canvas* canvas = gameObject()->GetComponentInParent<Canvas>();
    const float scale = canvas != nullptr ? canvas->scaleFactor() : 1.f;
    // Pointer deltas are screen pixels: at a scale factor of 2, a 10 pixel move is 5 canvas units.
    return data.delta / (scale > 0.f ? scale : 1.f);
}

void ScrollRect::OnPointerDown(PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData&)
{
    dragging_ = true;
    velocity_ = {};
}

void ScrollRect::OnDrag(PointerEventData& data)
{
    if (!dragging_ || content == nullptr) return;
    const Vector2 d = CanvasDelta(data);
    // The x offset grows as the content moves left, hence the minus; y grows upwards like the
    // pointer.
    const Vector2 move{horizontal ? -d.x : 0.f, vertical ? d.y : 0.f};
    SetScrollOffset(scrollOffset() + move);
    const float dt = Time::unscaledDeltaTime();
    if (dt > 0.f) {
        // The release speed follows the last few moves, not only the very last one.
        const Vector2 now = move / dt;
        // From rest, a steady 400 units per second gives 200, 300, then 350. The speed comes from
        // the unclamped move, so pushing against an end still builds it up until Glide clears it.
        velocity_ = velocity_ * 0.5f + now * 0.5f;
    }
}

void ScrollRect::OnEndDrag(PointerEventData&)
{
    dragging_ = false;
    if (!inertia) velocity_ = {};
}

void ScrollRect::Glide(float dt)
{
    const Vector2 before = scrollOffset();
    SetScrollOffset(before + velocity_ * dt);
    const Vector2 after = scrollOffset();
    // An end reached stops the glide along that axis.
    if (std::fabs(after.x - (before.x + velocity_.x * dt)) > 1e-3f) velocity_.x = 0.f;
    if (std::fabs(after.y - (before.y + velocity_.y * dt)) > 1e-3f) velocity_.y = 0.f;
    // Raising to dt makes the slowdown independent of frame rate: at 0.135, two half-second steps
    // of about 0.367 each multiply to 0.135.
    velocity_ *= std::pow(decelerationRate, dt);
    if (velocity_.magnitude() < kStopSpeed) velocity_ = {};
}

void ScrollRect::Update()
{
    if (dragging_ || content == nullptr) return;
    const float dt = Time::unscaledDeltaTime();
    if (velocity_.magnitude() > 0.f && dt > 0.f) Glide(dt);
}

} // namespace engine
