/*
 * Presses the back key in the real menu scene and checks which button it reaches. The current
 * StateInApplication selects the button, and windows change that state as they open and close, so
 * the tests watch both the state and the window. A press soon after another is ignored, which is
 * why the tests run about 31 frames between presses meant to be heard. Opening and closing also
 * take frames, so checks on a window come after a wait.
 */
#include "MenuFixture.h"
#include "engine/storage/Application.h"
#include "game/play/GUIUpStars.h"
#include "game/play/GameView.h"
#include "game/screens/GUIBadInternet.h"
#include "game/screens/GUIExitGame.h"
#include "game/screens/GUINoAds.h"
#include "game/screens/GUINotMoney.h"

namespace {
class BackKey : public MenuFixture {
protected:
    // A button of a window this menu does not own, counting its presses.
    engine::Button* Counted(int& presses)
    {
        auto* button = engine::GameObject::Create("Counted")->AddComponent<engine::Button>();
        // The counter is captured by reference and must outlive the last press of the button.
        button->onClick.AddListener([&presses] { ++presses; });
        return button;
    }
};
} // namespace

TEST_F(BackKey, TheMenuOpensTheExitWindowAndBackAgainPressesNo)
{
    ASSERT_EQ(State(), StateInApplication::mainMenu);
    Back();
    Frames(20);
    EXPECT_EQ(State(), StateInApplication::modalExit);
    EXPECT_TRUE(Shown(GUIExitGame::inst->FadeWindow));
    EXPECT_LT(GUIMainMenu::inst->menuGroup->alpha(), 0.01f);
    EXPECT_FALSE(GUIMainMenu::inst->menuGroup->interactable());
    Back(); // within the half second: not heard
    Frames(1);
    EXPECT_EQ(State(), StateInApplication::modalExit);
    // This brings the count to 51 frames since the first press, so the next one is past the half
    // second and is heard.
    Frames(30);
    Back();
    Frames(30);
    EXPECT_EQ(State(), StateInApplication::mainMenu);
    EXPECT_FALSE(GUIExitGame::inst->FadeWindow->gameObject()->activeSelf());
    EXPECT_TRUE(GUIMainMenu::inst->menuGroup->interactable());
    EXPECT_EQ(engine::Application::backgroundRequests(), 0);
    // Yes sends the game to the background; the game goes on.
    GUIExitGame::inst->SetActiveViewBlock(true);
    Frames(20);
    Tap(GUIExitGame::inst->btnYes);
    EXPECT_EQ(engine::Application::backgroundRequests(), 1);
    Frames(5);
    EXPECT_NE(GUIMainMenu::inst, nullptr);
}

TEST_F(BackKey, TheOptionsWindowClosesByTheBackKey)
{
    Tap(GUIMainMenu::inst->btnOptions);
    Frames(20);
    EXPECT_EQ(State(), StateInApplication::setting);
    Back();
    Frames(40);
    EXPECT_EQ(State(), StateInApplication::mainMenu);
    EXPECT_TRUE(GUIMainMenu::inst->menuGroup->interactable());
}

TEST_F(BackKey, EachStatePressesItsOwnButton)
{
    int options = 0, pause = 0, leaveRun = 0, declineContinue = 0, result = 0, eat = 0, pauseShown = 0;
    AndroidBackButton::inst->SetBackButton(StateInApplication::setting, Counted(options));
    AndroidBackButton::inst->SetBackButton(StateInApplication::pause, Counted(leaveRun));
    AndroidBackButton::inst->SetBackButton(StateInApplication::continueGame, Counted(declineContinue));
    AndroidBackButton::inst->SetBackButton(StateInApplication::result, Counted(result));
    // The pause button keeps its own listeners and gains a counter, so the press also raises
    // openPauseWindow, counted in pauseShown.
    GUIUpStars::inst->btnPause->onClick.AddListener([&pause] { ++pause; });
    GUIUpStars::openPauseWindow.Add(this, "test", [&pauseShown] { ++pauseShown; });
    // Here the button's own listeners are removed first, so the press is counted without acting on
    // the game view.
    GameView::inst->TextTapButton->onClick.RemoveAllListeners();
    GameView::inst->TextTapButton->onClick.AddListener([&eat] { ++eat; });
    struct Case {
        StateInApplication state;
        int* presses;
    };
    const std::vector<Case> cases = {
        {StateInApplication::setting, &options}, {StateInApplication::game, &pause},
        {StateInApplication::pause, &leaveRun},  {StateInApplication::continueGame, &declineContinue},
        {StateInApplication::tapThemAll, &eat},  {StateInApplication::result, &result}};
    for (const Case& c : cases) {
        AndroidBackButton::SetState(c.state);
        Back();
        EXPECT_EQ(*c.presses, 1) << static_cast<int>(c.state);
        // Without this wait the next case's press would fall within the half second and its
        // counter would stay at 0.
        Frames(31);
    }
    EXPECT_EQ(pauseShown, 1);
    // The event is static and its listener refers to a local counter, so it must be removed, with
    // the same owner and name, before the test returns.
    GUIUpStars::openPauseWindow.Remove(this, "test");
    // The start window and a press just made do nothing.
    for (StateInApplication quiet : {StateInApplication::dragToStart, StateInApplication::none}) {
        AndroidBackButton::SetState(quiet);
        Back();
        Frames(31);
    }
    // The counters still stand at 1, so neither quiet state passed its press on to a button of
    // another state.
    for (const Case& c : cases) EXPECT_EQ(*c.presses, 1);
    EXPECT_FALSE(GUIExitGame::inst->shown());
}

TEST_F(BackKey, NoticesCloseAndGiveTheirScreenBack)
{
    GUINotMoney::inst->SetActiveViewBlock(true);
    Frames(20);
    Back();
    Frames(31);
    EXPECT_EQ(State(), StateInApplication::mainMenu);
    EXPECT_FALSE(GUINotMoney::inst->shown());
    // The casts give both notices the common base type that the braced list needs.
    for (ReturningNotice* notice :
         {static_cast<ReturningNotice*>(GUIBadInternet::inst), static_cast<ReturningNotice*>(GUINoAds::inst)}) {
        // The second argument is the state to return to. It differs from the main menu the notice
        // opens over, so ending in result shows that the argument was used.
        notice->SetActiveViewBlock(true, StateInApplication::result, nullptr);
        Frames(20);
        EXPECT_TRUE(notice->iOpen);
        Back();
        Frames(31);
        EXPECT_FALSE(notice->iOpen);
        EXPECT_EQ(State(), StateInApplication::result);
        // Without this the second notice would start in result already, and the check for that
        // state would prove nothing.
        AndroidBackButton::SetState(StateInApplication::mainMenu);
    }
}

TEST_F(BackKey, AStateOutOfTheTableIsRefused)
{
    // One past calibration is the first value refused; the state set before it stays in force.
    AndroidBackButton::SetState(static_cast<StateInApplication>(static_cast<int>(StateInApplication::calibration) + 1));
    EXPECT_EQ(State(), StateInApplication::mainMenu);
    EXPECT_TRUE(Logged("out of range"));
}
