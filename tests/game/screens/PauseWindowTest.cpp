/*
 * Takes the pause window through opening, declining and leaving, on the run scene built by
 * RunWindowsFixture. Each test calls Playing first, then opens the window directly or through the
 * static openPauseWindow event. The pauses list shows what the game announced, and Seconds lets
 * the fades finish before the window's state is read.
 */
#include "RunWindowsFixture.h"

namespace {

class PauseWindowTest : public RunWindowsFixture { };

TEST_F(PauseWindowTest, OpensOnceStopsTheMusicAndClosesBackToThePrompt)
{
    Playing();
    Frames(2);
    ASSERT_TRUE(sound->audioSource->isPlaying());
    pause->SetActiveViewBlockPause(true, false);
    pause->SetActiveViewBlockPause(true, false);
    EXPECT_EQ(pauses, (std::vector<std::pair<bool, bool>>{{true, true}})) << "a second open does nothing";
    EXPECT_EQ(back->currentStateInApplication, StateInApplication::pause);
    EXPECT_FALSE(sound->audioSource->isPlaying());
    Seconds(0.3f);
    EXPECT_TRUE(pause->FadeWindow->gameObject()->activeSelf());
    EXPECT_TRUE(pause->FadeWindow->interactable());

    // The second button is pressed while the first close may still be fading. Declining announces
    // no resume, so pauses keeps its single entry.
    pause->btnNo->onClick.Invoke();
    pause->btnClose->onClick.Invoke();
    Seconds(0.3f);
    EXPECT_FALSE(pause->isShow);
    EXPECT_FALSE(pause->FadeWindow->gameObject()->activeSelf());
    EXPECT_TRUE(prompt->isFingerShow) << "the run goes on at the next touch";
    EXPECT_EQ(pauses.size(), 1u) << "a second close does nothing";
    EXPECT_EQ(back->currentStateInApplication, StateInApplication::dragToStart);
}

TEST_F(PauseWindowTest, LeavingEndsTheRunWithoutPlayingOn)
{
    Playing();
    pause->SetActiveViewBlockPause(true, false);
    Seconds(0.5f);
    pause->btnYes->onClick.Invoke();
    EXPECT_TRUE(game->isHardStopGame);
    Seconds(0.3f);
    EXPECT_FALSE(pause->isShow);
    EXPECT_FALSE(game->isPause);
    // Unlike declining, leaving announces a resume, with the rewind flag false.
    EXPECT_EQ(pauses.back(), (std::pair<bool, bool>{false, false}));
    EXPECT_FALSE(sound->audioSource->isPlaying());
    EXPECT_FALSE(prompt->isFingerShow);
}

TEST_F(PauseWindowTest, ThePauseButtonOpensIt)
{
    Playing();
    GUIUpStars::openPauseWindow.Invoke();
    EXPECT_TRUE(pause->isShow);
}

} // namespace
