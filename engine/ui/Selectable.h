#pragma once
#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Graphic;

// Base of the pressable controls: interactable switch, colour tint while pressed or disabled.
// Locked when a canvas group above it is not interactable.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    bool IsInteractable() const;
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* graphic) { target_ = graphic; }
    bool pressed() const { return pressed_; }

    Color normalColor{1.f, 1.f, 1.f, 1.f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    // The tint for the control's state right now.
    Color CurrentTint() const;

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnDisable() override { pressed_ = false; }

private:
    bool interactable_ = true;
    bool pressed_ = false;
    Graphic* target_ = nullptr;
};

} // namespace engine
