#pragma once
#include "game/scene/ui/UiKit.h"
#include <string>

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Transform;
} // namespace engine

// A window that slides in from the side over a tint of its own: the root (inactive, so the
// window's component can be filled in before it wakes), its group, the tint that stays put,
// and the kit's window that slides (its own tint made clear).
struct SlidingWindow {
    engine::GameObject* host = nullptr;
    engine::CanvasGroup* group = nullptr;
    engine::Image* tint = nullptr;
    UiWindow window;

    static SlidingWindow Build(const std::string& name, engine::Transform* canvas, engine::Vector2 size);
};
