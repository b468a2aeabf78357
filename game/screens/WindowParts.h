#pragma once
#include "engine/scene/Vector2.h"
#include <functional>

namespace engine {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
} // namespace engine

// What the windows share: a button's one action, and where a sliding panel waits off screen.
class WindowParts {
public:
    // Replaces the button's earlier actions with `action` (none: the button does nothing).
    static void Bind(engine::Button* button, std::function<void()> action);
    // Two canvas widths to the right.
    static engine::Vector2 OffScreen();
    // Slides a window's panel in (to the middle) or out (off screen) over 0.5 while its tint
    // comes and goes with it; at once when `isHard`.
    static void Slide(engine::RectTransform* panel, engine::Image* tint, bool show, bool isHard);
    static constexpr float kSlide = 0.5f;
    // The window's group is locked while an interstitial plays; `then` runs after it, whatever
    // its outcome, with the group unlocked.
    static void LockedInterstitial(const void* owner, engine::CanvasGroup* group, std::function<void()> then);
};
