#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A pressable control: a press and release over it while interactable invokes `onClick`.
class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& data) override;
};

} // namespace engine
