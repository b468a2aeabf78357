/*
 * Fills the static callback slots of EntityLinks and MusicLinks with small lambdas that forward to
 * the main scene's singletons, so the callers need not know those controllers. The lambdas capture
 * nothing and look up `inst` at the moment of the call, so Connect may run before the controllers
 * exist. While a target is absent, a call does nothing or, for the hard stop, answers false.
 * Disconnect resets these slots and those of ProgressLinks, which Connect itself does not fill.
 */
#include "game/scene/SceneWiring.h"
#include "game/core/MainLogic.h"
#include "game/entities/EntityLinks.h"
#include "game/music/MusicLinks.h"
#include "game/play/BackgroundController.h"
#include "game/play/GUIUpStars.h"
#include "game/play/GameView.h"
#include "game/play/ScoreController.h"
#include "game/progress/ProgressLinks.h"
#include "game/screens/GUIContinueModal.h"
#include "game/screens/GUIResultWindow.h"
#include "game/screens/Helper.h"
#include "game/spawn/SpawnerController.h"

namespace {
// Gives a borrowed pointer; the spawner controller keeps the ownership. It is null when there is
// no controller or the controller holds no strategy, so callers test it on each call and do not
// keep it.
SpawnerStrategy* Strategy()
{
    return SpawnerController::inst ? SpawnerController::inst->spawnerStrategy.get() : nullptr;
}

void ConnectMusic()
{
    // With no MainLogic the test stops at the null pointer and yields false: no hard stop is in
    // force.
    MusicLinks::hardStop = [] { return MainLogic::inst && MainLogic::inst->isHardStopGame; };
    MusicLinks::setThemeBySong = [](const std::string& id) {
        if (Helper::inst) Helper::inst->SetCurrentFoodInfoInTypeThemeByNameTrack(id);
    };
    // The theme is read from Helper when the call comes, not when the link is made, so whichever
    // theme is current then decides the picture. Both singletons are needed; if either is missing,
    // the background stays as it is.
    MusicLinks::showSongBackground = [](float duration) {
        if (!BackgroundController::inst || !Helper::inst) return;
        TypeTheme theme = Helper::inst->currentFoodInfoInTypeTheme.typeTheme;
        BackgroundController::inst->SetBackground(Helper::inst->GetSongBackgroundByTypeTheme(theme), duration);
    };
    // The track loaders and the built-in test are set by the download controller and the
    // player data store themselves when they are created.
}

void ConnectScore()
{
    EntityLinks::setCurrentScore = [](bool caught) {
        if (ScoreController::inst) ScoreController::inst->SetCurrentScore(caught);
    };
    EntityLinks::showGoodText = [](bool good, engine::Vector3 at, bool full) {
        if (ScoreController::inst) ScoreController::inst->ShowGoodText(good, at, full);
    };
    EntityLinks::showMoney = [](int money, engine::Vector3 at) {
        if (ScoreController::inst) ScoreController::inst->ShowMoney(money, at);
    };
}

void ConnectStack()
{
    EntityLinks::moveSandwiches = [](int needFood) {
        if (auto* s = Strategy()) s->MoveSandwiches(needFood);
    };
    EntityLinks::stopCoroWaitMoveSandwiches = [] {
        if (auto* s = Strategy()) s->StopCoroWaitMoveSandwiches();
    };
    EntityLinks::playerIsDeath = [] {
        if (GUIContinueModal::inst) GUIContinueModal::inst->PlayerIsDeath();
    };
    EntityLinks::setActiveBtnPause = [](bool visible) {
        if (GUIUpStars::inst) GUIUpStars::inst->SetActiveBtnPause(visible);
    };
}

void ConnectFinalShow()
{
    EntityLinks::moveBackgroundFinalShowPos = [] {
        if (GameView::inst) GameView::inst->MoveBackgroundFinalShowPos();
    };
    EntityLinks::showTextTap = [] {
        if (GameView::inst) GameView::inst->ShowTextTap();
    };
    EntityLinks::hiddenTextTap = [] {
        if (GameView::inst) GameView::inst->HiddenTextTap();
    };
    EntityLinks::setFinalData = [] {
        if (GUIResultWindow::inst) GUIResultWindow::inst->SetFinalData();
    };
}
} // namespace

void SceneWiring::Connect()
{
    // The four groups fill separate slots, so their order is free.
    ConnectMusic();
    ConnectScore();
    ConnectStack();
    ConnectFinalShow();
}

void SceneWiring::Disconnect()
{
    EntityLinks::Reset();
    MusicLinks::Reset();
    ProgressLinks::Reset();
}
