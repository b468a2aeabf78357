/*
 * Animates the background's height and the tap prompt's fade, each through one stored tween that
 * is killed before a new one replaces it. The background's scale follows the camera's
 * field-of-view event, joined in Start and left in OnDestroy. The prompt goes from ShowTextTap,
 * through a tap that calls TableController's HideAll, to HiddenTextTap, which deactivates it after
 * the fade.
 */
#include "game/play/GameView.h"
#include "game/screens/SetSize.h"

#include "engine/scene/Transform.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/GP.h"
#include "game/entities/TableController.h"
#include "game/play/CameraController.h"

void GameView::Awake() { inst = this; }

void GameView::Start()
{
    if (CameraController::inst) {
        CameraController::inst->actionFieldOfView.Add(this, &GameView::ChangeBackgroundSize);
        // The event tells only of later changes, so the current field of view is applied by hand.
        ChangeBackgroundSize(CameraController::inst->GetCameraSize());
    }
    SetUpTextTap();
}

void GameView::OnDestroy()
{
    if (CameraController::inst) CameraController::inst->actionFieldOfView.Remove(this, &GameView::ChangeBackgroundSize);
    backgroundMove_.Kill();
    tapFade_.Kill();
    if (inst == this) inst = nullptr;
}

// Puts the prompt in the state a finished hide leaves: transparent, not interactable and inactive.
// ShowTextTap relies on the zero alpha to fade in.
void GameView::SetUpTextTap()
{
    if (TextTap) {
        TextTap->SetAlpha(0.f);
        TextTap->SetInteractable(false);
        TextTap->gameObject()->SetActive(false);
    }
    if (!TextTapButton) return;
    TextTapButton->onClick.RemoveAllListeners();
    TextTapButton->onClick.AddListener([this] {
        if (TableController::inst) TableController::inst->HideAll();
        HiddenTextTap();
    });
}

bool GameView::textTapInteractable() const
{
    // Being interactable is not enough: a deactivated parent also hides the prompt, hence the
    // check of the whole hierarchy.
    return TextTap && TextTap->gameObject()->activeInHierarchy() && TextTap->interactable();
}

void GameView::OnTapPrompt()
{
    if (TextTapButton) {
        // Runs the listener set in SetUpTextTap, so a call from code and a real click take the
        // same path; the lines below serve a prompt without a button.
        TextTapButton->onClick.Invoke();
        return;
    }
    if (TableController::inst) TableController::inst->HideAll();
    HiddenTextTap();
}

void GameView::ChangeBackgroundSize(float fieldOfView)
{
    if (!transformBackground) return;
    transformBackground->SetLocalScale(SetSize::ScaleFor(fieldOfView, defaultScaleBackground, defaultScaleY));
}

// Nothing to prepare beyond the framing, which MoveBackgroundGamePos makes.
void GameView::StartFromController() { }

void GameView::MoveBackgroundTo(float y)
{
    if (!transformBackground) return;
    // A new framing replaces one still under way instead of fighting it.
    backgroundMove_.Kill();
    backgroundMove_ = engine::DOLocalMoveY(transformBackground.get(), y, GP::timeStartMovePlate, true);
}

void GameView::MoveBackgroundGamePos() { MoveBackgroundTo(kGameY); }
void GameView::MoveBackgroundMenuPos() { MoveBackgroundTo(kMenuY); }
void GameView::MoveBackgroundFinalShowPos() { MoveBackgroundTo(kFinalShowY); }

void GameView::ShowTextTap()
{
    if (!TextTap) return;
    TextTap->gameObject()->SetActive(true);
    // A hide still under way would otherwise deactivate the prompt when it completes.
    tapFade_.Kill();
    // The callback gets its own reference and tests it, because the group may be gone when the
    // fade ends, 0.55 + 0.2 = 0.75 s later. Taps are accepted only from then on.
    engine::Ref<engine::CanvasGroup> group = TextTap;
    tapFade_ = engine::DOFade(TextTap.get(), 1.f, 0.2f).SetDelay(0.55f).OnComplete([group] {
        if (group) group->SetInteractable(true);
    });
}

void GameView::HiddenTextTap()
{
    if (!TextTap || !TextTap->gameObject()->activeSelf()) return;
    // Switched off before the fade, so the prompt takes no second tap during the 0.25 s it remains
    // visible.
    TextTap->SetInteractable(false);
    tapFade_.Kill();
    engine::Ref<engine::CanvasGroup> group = TextTap;
    tapFade_ = engine::DOFade(TextTap.get(), 0.f, 0.25f).OnComplete([group] {
        if (group) group->gameObject()->SetActive(false);
    });
}
