#pragma once
#include "engine/scene/Color.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Image;
}

// The full-screen tint behind the menu and the windows.
class GUIFadeBack : public engine::MonoBehaviour {
public:
    static inline GUIFadeBack* inst = nullptr;
    static constexpr engine::Color kMenuTint{0.012f, 0.161f, 0.643f, 0.431f};

    engine::Image* imgFadeBackground = nullptr;

    // Tweens the tint to the colour, stopping a change still running.
    void SetColor(float r, float g, float b, float a, float duration);
    void SetColor(engine::Color color, float duration) { SetColor(color.r, color.g, color.b, color.a, duration); }
    static void SetEnable();
    static void SetDisable();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Sequence running_;
};
