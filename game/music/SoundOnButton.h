#pragma once

#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/PointerEventData.h"

// Gives a button its click: the sound plays when the pointer is released.
class SoundOnButton : public engine::MonoBehaviour, public engine::IPointerUpHandler {
public:
    void OnPointerUp(engine::PointerEventData& data) override;
};
