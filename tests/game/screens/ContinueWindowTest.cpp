/*
 * Drives the offer to continue after a death through its outcomes: declined, video watched, video
 * skipped, or no network to ask for one. Each run is paused first and the offer opened with
 * PlayerIsDeath; then time is advanced with Seconds and the buttons' handlers are invoked
 * directly, without touches. What happened is read from the offer, the game, the application state
 * and the fixture's record of pause calls.
 */
#include "RunWindowsFixture.h"
#include "game/ads/AdsController.h"
#include "game/music/SoundsList.h"
#include "game/screens/GUIBadInternet.h"

namespace {

class ContinueWindowTest : public RunWindowsFixture { };

TEST(ContinueCompletionTest, TruncatesTowardZero)
{
    // 9.99 of 10 is 99.9 percent and still reads 99; rounding would show 100 for a song that was
    // not finished.
    EXPECT_EQ(GUIContinueModal::Completed(9.99f, 10.f), 99);
    EXPECT_EQ(GUIContinueModal::Completed(0.f, 10.f), 0);
    EXPECT_EQ(GUIContinueModal::Completed(5.f, 10.f), 50);
    EXPECT_EQ(GUIContinueModal::Completed(5.f, 0.f), 0) << "a song without notes";
}

TEST_F(ContinueWindowTest, NoThanksWaitsThreeSecondsAndTheRingEmptiesInTenWithoutClosing)
{
    Playing();
    game->SetPauseOnGame(true, true);
    offer->PlayerIsDeath();
    EXPECT_TRUE(offer->isShow);
    EXPECT_EQ(back->currentStateInApplication, StateInApplication::continueGame);
    EXPECT_EQ(offer->textCompleted->text().find("% COMPLETED") != std::string::npos, true);
    EXPECT_FALSE(offer->btnNoThanks->interactable());
    EXPECT_EQ(offer->textNoThanks->color().a, 0.f);
    // 2.9 s and then 3.1 s bracket the three-second delay, leaving room for where the frames fall.
    Seconds(2.9f);
    EXPECT_FALSE(offer->btnNoThanks->interactable());
    EXPECT_EQ(offer->textNoThanks->color().a, 0.f) << "invisible until the delay is over";
    Seconds(0.2f);
    EXPECT_TRUE(offer->btnNoThanks->interactable());
    Seconds(0.5f);
    constexpr float kByteColour = 1e-3f; // the colour is given in bytes: 174 / 255 = 0.68235...
    EXPECT_NEAR(offer->textNoThanks->color().b, 0.682f, kByteColour);
    // The ring is read on a frame: a fiftieth of it covers where the countdown's first and
    // last frames fall.
    constexpr float kRingOnAFrame = 0.02f;
    // 3.6 s of the ten have passed, which leaves 0.64 of the ring, within the allowance around
    // 0.65.
    EXPECT_NEAR(offer->imgTime->fillAmount(), 0.65f, kRingOnAFrame);
    // This makes 10.6 s in all: the ring must stop at exactly 0 and not run below it.
    Seconds(7.f);
    EXPECT_EQ(offer->imgTime->fillAmount(), 0.f);
    Seconds(5.f);
    EXPECT_TRUE(offer->isShow) << "the offer stays until the player chooses";
}

// The back key presses "No thanks" by invoking its handlers, even before it shows.
TEST_F(ContinueWindowTest, TheBackKeyDeclinesBeforeTheButtonShowsAndTheRunEnds)
{
    Playing();
    game->SetPauseOnGame(true, true);
    offer->PlayerIsDeath();
    Seconds(0.5f);
    // Without this check the test could pass on a button that was already live.
    ASSERT_FALSE(offer->btnNoThanks->interactable());
    offer->btnNoThanks->onClick.Invoke();
    EXPECT_FALSE(offer->isShow);
    EXPECT_TRUE(game->isHardStopGame);
    EXPECT_FALSE(game->isPause);
    EXPECT_EQ(pauses.back(), (std::pair<bool, bool>{false, true}));
    // A second press on the closed offer must change nothing: the pair {false, true} stays
    // recorded once.
    offer->btnNoThanks->onClick.Invoke();
    EXPECT_EQ(std::count(pauses.begin(), pauses.end(), std::pair<bool, bool>{false, true}), 1) << "declined once";
}

TEST_F(ContinueWindowTest, AWatchedVideoGoesOnFromThePromptWithTheRewindAndEachOfferStartsAfresh)
{
    Playing();
    game->SetPauseOnGame(true, true);
    offer->PlayerIsDeath();
    // Four seconds use up the delay and part of the countdown, so the fresh start checked after
    // the second death can't be mistaken for values never touched.
    Seconds(4.f);
    offer->btnContinueGame->onClick.Invoke();
    EXPECT_TRUE(offer->isShow) << "open while the video plays";
    // The offer closes on the video's outcome, not on the button press.
    ads.WatchVideo();
    Seconds(0.3f);
    EXPECT_FALSE(offer->isShow);
    EXPECT_TRUE(prompt->isFingerShow) << "the run goes on at the next touch";

    offer->PlayerIsDeath();
    EXPECT_FLOAT_EQ(offer->currentTime, GUIContinueModal::timeForRessurect);
    EXPECT_FALSE(offer->btnNoThanks->interactable()) << "the delay starts again";
    // If the first offer's four seconds still counted, the button would be live by now.
    Seconds(1.f);
    EXPECT_FALSE(offer->btnNoThanks->interactable());

    offer->btnContinueGame->onClick.Invoke();
    ads.SkipVideo();
    Seconds(0.3f);
    EXPECT_TRUE(offer->isShow) << "a video not watched leaves the offer open";
}

// Without any network the video is not asked for: the no-network notice opens over the offer,
// and the offer stays as it was for the player's next choice.
TEST_F(ContinueWindowTest, WithoutNetworkTheVideoOpensTheNoNetworkNoticeAndTheOfferStays)
{
    auto* notice = Part<GUIBadInternet>("GUIBadInternet");
    Playing();
    game->SetPauseOnGame(true, true);
    offer->PlayerIsDeath();
    Seconds(4.f);
    engine::Application::SetInternetReachabilityOverride(engine::NetworkReachability::NotReachable);
    offer->btnContinueGame->onClick.Invoke();
    // The override is global, so it is lifted right after the press. The notice still opens,
    // because the network was judged inside the handler.
    engine::Application::SetInternetReachabilityOverride(std::nullopt);
    Seconds(0.5f);
    EXPECT_TRUE(notice->iOpen);
    EXPECT_EQ(back->currentStateInApplication, StateInApplication::modalNotInternet);
    EXPECT_TRUE(offer->isShow);
    EXPECT_FALSE(AdsController::Single()->VideoStatusAction.HasHandlers()) << "no video was asked for";
    // Closing the notice names the state to return to, which here is the offer still open beneath
    // it.
    notice->SetActiveViewBlock(false, StateInApplication::continueGame, nullptr);
    EXPECT_EQ(back->currentStateInApplication, StateInApplication::continueGame);
}

} // namespace
