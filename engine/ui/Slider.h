#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

// A value between min and max shown by a fill growing left to right (and an optional handle).
// Pressing or dragging inside it sets the value from the pointer while it is interactable.
class Slider : public Selectable, public IDragHandler {
public:
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void SetRange(float minValue, float maxValue);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool on);
    float value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float n);

    RectTransform* fillRect() const { return fill_; }
    void SetFillRect(RectTransform* r);
    RectTransform* handleRect() const { return handle_; }
    void SetHandleRect(RectTransform* r);

    UiEvent<float> onValueChanged;

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    void SetFromPointer(const PointerEventData& data);

    float min_ = 0.f, max_ = 1.f, value_ = 0.f;
    bool wholeNumbers_ = false;
    RectTransform* fill_ = nullptr;
    RectTransform* handle_ = nullptr;
};

} // namespace engine
