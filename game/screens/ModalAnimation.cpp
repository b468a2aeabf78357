/*
 * Plays the opening and closing tweens of a window and locks or unlocks its canvas groups around
 * them. Show and Hide start the tweens and return without waiting; input changes that must wait
 * for a fade run in tween callbacks, which hold Ref handles and test them before use. Parts that
 * are null are skipped.
 */
#include "game/screens/ModalAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

void ModalAnimation::SetLocked(engine::CanvasGroup* group, bool locked)
{
    if (!group) return;
    group->SetInteractable(!locked);
    group->SetBlocksRaycasts(!locked);
}

void ModalAnimation::HideAtOnce(engine::CanvasGroup* group)
{
    if (!group) return;
    SetLocked(group, true);
    group->SetAlpha(0.f);
    group->gameObject()->SetActive(false);
}

void ModalAnimation::Show(const Parts& parts)
{
    if (parts.behind) {
        engine::DOFade(parts.behind, 0.f, kFadeIn);
        // Locked now and not after the fade, so the group behind takes no taps while the window
        // opens.
        SetLocked(parts.behind, true);
    }
    if (parts.mainBox) parts.mainBox->SetLocalScale({0.85f, 0.85f, 1.f});
    // Hide and HideAtOnce leave the object inactive, so it must be active again before it can fade
    // in.
    if (parts.fadeWindow) parts.fadeWindow->gameObject()->SetActive(true);
    if (parts.viewBlock) parts.viewBlock->SetAnchoredPosition({0.f, 0.f});
    // The two steps take 0.25 + 0.15 = 0.4 s against a fade of 0.2 s, so the window accepts input
    // while the box is still settling.
    if (parts.mainBox)
        engine::Tweens::NewSequence()
            .Append(engine::DOScale(parts.mainBox, {1.07f, 1.07f, 1.f}, 0.25f))
            .Append(engine::DOScale(parts.mainBox, {1.f, 1.f, 1.f}, 0.15f));
    if (!parts.fadeWindow) return;
    engine::Ref<engine::CanvasGroup> window(parts.fadeWindow);
    engine::DOFade(parts.fadeWindow, 1.f, kFadeIn).OnComplete([window] {
        if (window) SetLocked(window.get(), false);
    });
}

void ModalAnimation::Hide(const Parts& parts, std::function<void()> onHidden)
{
    if (parts.behind) {
        engine::Ref<engine::CanvasGroup> behind(parts.behind);
        // The group behind takes input again after 0.05 + 0.2 = 0.25 s, the same time the window
        // needs to fade out.
        engine::Tweens::NewSequence()
            .AppendInterval(0.05f)
            .Append(engine::DOFade(parts.behind, 1.f, kFadeIn))
            .AppendCallback([behind] {
                if (behind) SetLocked(behind.get(), false);
            });
    }
    if (parts.mainBox) engine::DOScale(parts.mainBox, {0.85f, 0.85f, 1.f}, kFadeOut);
    if (!parts.fadeWindow) {
        // With no window to fade, the callback runs before Hide returns.
        if (onHidden) onHidden();
        return;
    }
    engine::Ref<engine::CanvasGroup> window(parts.fadeWindow);
    engine::DOFade(parts.fadeWindow, 0.f, kFadeOut).OnComplete([window, onHidden] {
        if (window) {
            SetLocked(window.get(), true);
            window->gameObject()->SetActive(false);
        }
        // Outside the check above, so it runs even when the window no longer exists.
        if (onHidden) onHidden();
    });
}
