#pragma once
#include "engine/scene/Vector3.h"
#include "engine/ui/Button.h"

// The interface's button: while a finger holds it, it shrinks a little and darkens (its
// picture's tint), and a click plays the button sound (when sounds are on) before the
// listeners of `onClick` run.
class UiButton : public engine::Button {
public:
    static constexpr float kPressedScale = 0.95f;
    static constexpr float kPressedShade = 0.9f; // 10 % darker
    static constexpr float kClickVolume = 0.7f;

    UiButton();

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnPointerClick(engine::PointerEventData& data) override;
    void OnDisable() override;

private:
    void Release();

    engine::Vector3 restScale_;
    bool shrunk_ = false;
};
