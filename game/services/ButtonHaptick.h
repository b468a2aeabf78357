#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/PointerEventData.h"

// A light tap on every press of the interface element it sits on.
class ButtonHaptick : public engine::Component, public engine::IPointerDownHandler {
public:
    void OnPointerDown(engine::PointerEventData& data) override;
};
