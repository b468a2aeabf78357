/*
 * Turns pointer clicks into `onClick` calls.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData&)
{
    // Checked when the click arrives, so a button disabled mid-press stays silent.
    if (isActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

} // namespace engine
