/*
 * Recolours one full-screen image, at once or by a tween; SetEnable and SetDisable reach it
 * through inst and do nothing while there is no instance.
 */
#include "game/screens/GUIFadeBack.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/GP.h"

namespace {
constexpr float kFade = 0.5f;
}

void GUIFadeBack::Awake() { inst = this; }

void GUIFadeBack::OnDestroy()
{
    if (inst == this) inst = nullptr;
}

void GUIFadeBack::Start() { SetColor(kMenuTint, 0.f); }

void GUIFadeBack::SetColor(float r, float g, float b, float a, float duration)
{
    // Killed before the instant path too, or a tween still running would paint over the colour
    // just set.
    running_.Kill();
    if (!imgFadeBackground) return;
    if (duration <= 0.f) {
        imgFadeBackground->SetColor({r, g, b, a});
        return;
    }
    running_ = engine::Tweens::NewSequence().Append(engine::DOColor(imgFadeBackground, {r, g, b, a}, duration));
}

void GUIFadeBack::SetEnable()
{
    if (inst) inst->SetColor(kMenuTint, kFade);
}

void GUIFadeBack::SetDisable()
{
    if (inst) inst->SetColor(GP::colorZero, kFade);
}
