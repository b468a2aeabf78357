/*
 * Keeps a number within a range and mirrors it in the anchors of a fill and a handle. Range
 * changes, code and pointer input alike end in Set, which clamps, rounds, redraws and then
 * notifies. Pointer input arrives as a fraction of the track and takes the same route.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::SetRange(float minValue, float maxValue)
{
    min_ = minValue;
    // An inverted range collapses onto its minimum, which keeps std::clamp valid in Set. Narrowing
    // 0..10 to 0..5 with the value at 8 moves it to 5 and notifies.
    max_ = std::max(minValue, maxValue);
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool on)
{
    wholeNumbers_ = on;
    Set(value_, true);
}

float Slider::normalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.f; }

void Slider::SetNormalizedValue(float n) { SetValue(min_ + (max_ - min_) * std::clamp(n, 0.f, 1.f)); }

void Slider::SetFillRect(RectTransform* r)
{
    fill_ = r;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* r)
{
    handle_ = r;
    UpdateVisuals();
}

void Slider::Set(float v, bool notify)
{
    if (std::isnan(v)) return; // a broken value changes nothing
    v = std::clamp(v, min_, max_);
    if (wholeNumbers_) v = std::round(v);
    const bool changed = v != value_;
    value_ = v;
    // Runs even for an unchanged value, since a new range moves its fraction, and before the
    // listeners, so they find the bar up to date.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals()
{
    const float n = normalizedValue();
    if (fill_ != nullptr) {
        fill_->SetAnchors({0.f, 0.f}, {n, 1.f});
        fill_->SetSizeDelta({0.f, 0.f});
        fill_->SetAnchoredPosition({0.f, 0.f});
    }
    if (handle_ != nullptr) handle_->SetAnchors({n, 0.f}, {n, 1.f});
}

void Slider::SetFromPointer(const PointerEventData& data)
{
    if (!IsInteractable()) return;
    // The track is the fill's parent, because the fill's own width changes with the value.
    const RectTransform* area = fill_ != nullptr && fill_->parentRect() != nullptr
                                    ? fill_->parentRect()
                                    : gameObject()->GetComponent<RectTransform>();
    const Canvas* canvas = gameObject()->GetComponentInParent<Canvas>();
    if (area == nullptr || canvas == nullptr) return;
    const auto c = area->canvasCorners();
    const Vector2 p = canvas->ScreenToCanvas(data.position);
    const Vector2 axis = c[3] - c[0];
    const float length2 = axis.sqrMagnitude();
    if (length2 <= 0.f) return;
    const Vector2 rel = p - c[0];
    // Projects the pointer onto the track's bottom edge, so a rotated slider works too: axis (200,
    // 0) and rel (50, 10) give 10000 / 40000 = 0.25. Beyond the ends the fraction is clamped.
    SetNormalizedValue((rel.x * axis.x + rel.y * axis.y) / length2);
}

void Slider::OnPointerDown(PointerEventData& data)
{
    Selectable::OnPointerDown(data);
    SetFromPointer(data);
}

void Slider::OnDrag(PointerEventData& data) { SetFromPointer(data); }

} // namespace engine
