/*
 * Gives windows their button binding, panel slide and ad lock. The helpers keep no state of their
 * own, and null buttons, panels, tints and groups are skipped.
 */
#include "game/screens/WindowParts.h"
#include "engine/scene/Ref.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GP.h"
#include "game/screens/WindowAds.h"

void WindowParts::Bind(engine::Button* button, std::function<void()> action)
{
    if (!button) return;
    // Cleared first, so binding the same button again does not stack a second action on the first.
    button->onClick.RemoveAllListeners();
    if (action) button->onClick.AddListener(std::move(action));
}

// With a reference width of 1080 this gives {2160, 0}.
engine::Vector2 WindowParts::OffScreen() { return {2.f * GP::canvasScalerReferenceResolution.x, 0.f}; }

void WindowParts::Slide(engine::RectTransform* panel, engine::Image* tint, bool show, bool isHard)
{
    constexpr engine::Color kTint{0.012f, 0.161f, 0.643f, 0.431f};
    const engine::Vector2 to = show ? engine::Vector2{0.f, 0.f} : OffScreen();
    const engine::Color tintTo = show ? kTint : GP::colorZero;
    if (isHard) {
        if (panel) panel->SetAnchoredPosition(to);
        if (tint) tint->SetColor(tintTo);
        return;
    }
    if (panel) engine::DOAnchorPos(panel, to, kSlide);
    if (tint) engine::DOColor(tint, tintTo, kSlide);
}

void WindowParts::LockedInterstitial(const void* owner, engine::CanvasGroup* group, std::function<void()> then)
{
    // Locked before the request: if the outcome came during the call, locking afterwards would
    // leave the group locked.
    if (group) group->SetInteractable(false);
    engine::Ref<engine::CanvasGroup> locked(group);
    WindowAds::ShowInterstitialAd(owner, [locked, then = std::move(then)](bool) {
        // Unlocked before `then` runs, so `then` may lock the group again for its own use.
        if (locked) locked->SetInteractable(true);
        if (then) then();
    });
}
