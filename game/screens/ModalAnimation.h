#pragma once

namespace engine {
class CanvasGroup;
class RectTransform;
class Transform;
} // namespace engine
#include <functional>

// The one way the small windows open and close: the box swells from 0.85 past 1.07 to 1
// while the window fades in, and shrinks back to 0.85 while it fades out. The group
// behind it (a menu), when given, fades out and is locked while the window shows.
class ModalAnimation {
public:
    struct Parts {
        engine::RectTransform* viewBlock = nullptr;
        engine::CanvasGroup* fadeWindow = nullptr;
        engine::Transform* mainBox = nullptr;
        engine::CanvasGroup* behind = nullptr;
    };
    static constexpr float kFadeIn = 0.2f;
    static constexpr float kFadeOut = 0.25f;

    static void Show(const Parts& parts);
    // `onHidden` runs once the window is faded out and deactivated.
    static void Hide(const Parts& parts, std::function<void()> onHidden = nullptr);
    // Hidden at once: inactive, not interactable, not blocking, transparent.
    static void HideAtOnce(engine::CanvasGroup* group);
    static void SetLocked(engine::CanvasGroup* group, bool locked);
};
