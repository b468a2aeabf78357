/*
 * Hears the back key once a frame through the UpdateManager's slot, while the component is
 * enabled. A press takes the current state, resets it to none, starts the wait and then acts on
 * the state taken. Acting means opening the exit window from the main menu, or invoking the
 * listeners of the state's button: first the one registered in the table, otherwise the one the
 * screen's own instance holds. A screen that isn't there gives no button, and the press does
 * nothing.
 */
#include "game/screens/AndroidBackButton.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/storage/Application.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/core/UpdateManager.h"
#include "game/play/GUIUpStars.h"
#include "game/play/GameView.h"
#include "game/screens/GUIBadInternet.h"
#include "game/screens/GUICalibration.h"
#include "game/screens/GUIContinueModal.h"
#include "game/screens/GUIExitGame.h"
#include "game/screens/GUIModalPause.h"
#include "game/screens/GUINoAds.h"
#include "game/screens/GUINotMoney.h"
#include "game/screens/GUIOptions.h"
#include "game/screens/GUIResultWindow.h"

namespace {
bool Known(StateInApplication state)
{
    // The range test relies on `none` being the lowest value and `calibration` the highest; a
    // state added after `calibration` is refused until this bound moves.
    const auto v = static_cast<int>(state);
    return v >= static_cast<int>(StateInApplication::none) && v <= static_cast<int>(StateInApplication::calibration);
}
} // namespace

void AndroidBackButton::Awake() { inst = this; }

void AndroidBackButton::OnDestroy()
{
    // Another instance may have taken the pointer in its own Awake; that one must stay registered.
    if (inst == this) inst = nullptr;
}

void AndroidBackButton::OnEnable()
{
    UpdateManager::UpdateThis[FrameSlot::backKey].Add(this, &AndroidBackButton::UpdateFromManager);
}

void AndroidBackButton::OnDisable()
{
    UpdateManager::UpdateThis[FrameSlot::backKey].Remove(this, &AndroidBackButton::UpdateFromManager);
}

void AndroidBackButton::SetStateInApplication(StateInApplication state)
{
    if (!Known(state)) {
        engine::Debug::LogError("AndroidBackButton: screen state " + std::to_string(static_cast<int>(state)) +
                                " is out of range; the state stays as it was");
        return;
    }
    currentStateInApplication = state;
}

// A null button here sends ButtonFor back to its built-in choice for the state.
void AndroidBackButton::SetBackButton(StateInApplication state, engine::Button* button) { buttons_[state] = button; }

void AndroidBackButton::FullExit() { engine::Application::MoveToBackground(); }

void AndroidBackButton::UpdateFromManager()
{
    // A key released during the wait is dropped, not kept for later. The field starts at 0.5, so
    // the wait also applies when the component is new.
    if (currentTime > 0.f) {
        currentTime -= engine::Time::deltaTime();
        return;
    }
    currentTime = 0.f;
    if (!engine::Input::GetKeyUp(engine::KeyCode::Escape)) return;
    const StateInApplication pressedIn = currentStateInApplication;
    // Cleared before Act, because the press can write the next state at once: closing the
    // calibration sets `setting`, which a later reset would wipe out.
    currentStateInApplication = StateInApplication::none;
    currentTime = time;
    Act(pressedIn);
}

void AndroidBackButton::Act(StateInApplication state)
{
    // Handled ahead of the table, so a button registered for the main menu is not consulted.
    if (state == StateInApplication::mainMenu) {
        if (GUIExitGame::inst) GUIExitGame::inst->SetActiveViewBlock(true);
        return;
    }
    // A press works even while the button is locked or not shown yet, as a tap on it would.
    if (engine::Button* button = ButtonFor(state)) button->onClick.Invoke();
}

engine::Button* AndroidBackButton::ButtonFor(StateInApplication state) const
{
    if (auto found = buttons_.find(state); found != buttons_.end() && found->second) return found->second.get();
    switch (state) {
    case StateInApplication::setting:
        return GUIOptions::inst ? GUIOptions::inst->btnClose : nullptr;
    case StateInApplication::pause:
        return GUIModalPause::inst ? GUIModalPause::inst->btnYes : nullptr;
    case StateInApplication::continueGame:
        return GUIContinueModal::inst ? GUIContinueModal::inst->btnNoThanks : nullptr;
    case StateInApplication::result:
        return GUIResultWindow::inst ? GUIResultWindow::inst->btnGoMainMenu : nullptr;
    case StateInApplication::game:
        return GUIUpStars::inst ? GUIUpStars::inst->btnPause : nullptr;
    case StateInApplication::tapThemAll:
        return GameView::inst ? GameView::inst->TextTapButton.get() : nullptr;
    case StateInApplication::modalNotMoney:
        return GUINotMoney::inst ? GUINotMoney::inst->btnClose : nullptr;
    case StateInApplication::modalNotInternet:
        return GUIBadInternet::inst ? GUIBadInternet::inst->btnClose : nullptr;
    case StateInApplication::modalExit:
        return GUIExitGame::inst ? GUIExitGame::inst->btnNo : nullptr;
    case StateInApplication::mobalNoAds:
        return GUINoAds::inst ? GUINoAds::inst->btnYes : nullptr;
    case StateInApplication::calibration:
        return GUICalibration::inst ? GUICalibration::inst->btnClose : nullptr;
    default:
        return nullptr; // none and the start window: nothing
    }
}
