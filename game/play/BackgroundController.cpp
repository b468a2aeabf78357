/*
 * Cross-fades between two sprite renderers to change the background: currentImg is the one shown,
 * and SetBackground fades it out while the other takes the new picture and fades in. Start sets
 * the opening colours and shows the last song's background without a fade when its record is
 * found.
 */
#include "game/play/BackgroundController.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/GP.h"
#include "game/progress/PlayerInfoManager.h"
#include "game/screens/Helper.h"

void BackgroundController::Awake() { inst = this; }

void BackgroundController::OnDestroy()
{
    // Fades target the renderers, so they are killed before this object goes.
    if (img1) engine::Tweens::Kill(img1.get());
    if (img2) engine::Tweens::Kill(img2.get());
    if (inst == this) inst = nullptr;
}

void BackgroundController::Start()
{
    if (img1) img1->SetColor(engine::Color::white());
    if (img2) img2->SetColor(GP::colorWhiteZero);
    // img2 counts as shown, so the first background set goes to img1.
    currentImg = img2;
    if (!Helper::inst || !PlayerInfoManager::inst) return;
    if (const OnePlateTrackInfo* last =
            PlayerInfoManager::inst->GetOnePlateTrackInfo(PlayerInfoManager::inst->GetLastSong())) {
        SetBackground(Helper::inst->GetSongBackgroundByTypeTheme(last->typeTheme), 0.f);
    }
}

void BackgroundController::FadeTo(engine::SpriteRenderer& renderer, float alpha, float time)
{
    // A fade still running on this renderer gives way to the new one.
    engine::Tweens::Kill(&renderer);
    if (time <= 0.f) {
        engine::Color c = renderer.color();
        c.a = alpha;
        renderer.SetColor(c);
        return;
    }
    engine::DOFade(&renderer, alpha, time);
}

void BackgroundController::SetBackground(std::shared_ptr<const engine::Sprite> picture, float time)
{
    if (!img1 || !img2) return;
    // Asking for the picture already shown changes nothing, so no fade restarts.
    if (currentImg && currentImg->sprite() && currentImg->sprite() == picture) return;
    if (currentImg) FadeTo(*currentImg, 0.f, time);
    currentImg = currentImg == img1 ? img2 : img1;
    // Made transparent before the sprite changes, so the new picture fades in from nothing.
    currentImg->SetColor(GP::colorWhiteZero);
    currentImg->SetSprite(std::move(picture));
    FadeTo(*currentImg, 1.f, time);
}
