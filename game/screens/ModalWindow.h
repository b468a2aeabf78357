#pragma once
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "game/screens/ModalAnimation.h"

namespace engine {
class Button;
class CanvasGroup;
class RectTransform;
class Transform;
} // namespace engine

// The parts every small confirmation window has, and its opening and closing.
class ModalWindow : public engine::MonoBehaviour {
public:
    engine::RectTransform* viewBlock = nullptr;
    engine::Button* btnClose = nullptr;
    engine::Button* btnNo = nullptr;
    engine::Button* btnYes = nullptr;
    engine::CanvasGroup* MainMenu = nullptr; // what the window dims by default
    engine::CanvasGroup* FadeWindow = nullptr;
    engine::Transform* MainBox = nullptr;

    bool shown() const { return shown_; }

protected:
    // `behind` is what is dimmed (the menu's group when null).
    void ShowWindow(engine::CanvasGroup* behind);
    void HideWindow(engine::CanvasGroup* behind);
    // Binds a button (replacing its handlers) when it exists.
    static void Bind(engine::Button* button, std::function<void()> onClick);
    // Hidden, locked and transparent, as at creation.
    void HideAtStart();

private:
    ModalAnimation::Parts PartsWith(engine::CanvasGroup* behind) const;
    bool shown_ = false;
};
