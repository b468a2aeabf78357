/*
 * Tracks whether a control is held and picks the matching tint, which Graphic::EffectiveColor
 * multiplies into the target graphic.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::On(gameObject()).interactable; }

Graphic* Selectable::targetGraphic() const
{
    return target_ != nullptr ? target_ : gameObject()->GetComponent<Graphic>();
}

Color Selectable::CurrentTint() const
{
    // Checked first, so a control disabled while held shows the disabled colour.
    if (!IsInteractable()) return disabledColor;
    return pressed_ ? pressedColor : normalColor;
}

void Selectable::OnPointerDown(PointerEventData&)
{
    if (IsInteractable()) pressed_ = true;
}

// Clears without asking IsInteractable, so disabling mid-press leaves nothing stuck.
void Selectable::OnPointerUp(PointerEventData&) { pressed_ = false; }

} // namespace engine
