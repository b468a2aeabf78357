#pragma once
#include "engine/scene/MonoBehaviour.h"

namespace engine {
class Canvas;
class Graphic;
class RectTransform;
} // namespace engine

// The interface side of a floating text of play. The popup itself moves and scales in the
// world (over the stack, in front of a sandwich); its label lives on the popup canvas and is
// kept where the camera sees the popup, at the popup's scale, shown while the popup is.
class PopupLabel : public engine::MonoBehaviour {
public:
    engine::RectTransform* label = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override { Place(); }

private:
    void Show(bool on);
    void Place();

    engine::Canvas* canvas_ = nullptr;
    engine::Graphic* text_ = nullptr;
};
