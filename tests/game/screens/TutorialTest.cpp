/*
 * Checks when the tutorial is offered, how it reacts to a lifted finger, and when it ends. Calling
 * StartFromController by hand plays the part of a launch. The tests then change the run and prompt
 * flags between frames, and use the pauses log to see whether the tutorial stepped in.
 */
#include "RunWindowsFixture.h"
#include "game/play/TutorialController.h"
#include "game/progress/PlayerInfoManager.h"

namespace {

class TutorialTest : public RunWindowsFixture {
protected:
    void SetUp() override
    {
        RunWindowsFixture::SetUp();
        player = Part<PlayerInfoManager>("Player");
        tutorial = Part<TutorialController>("Tutorial");
    }
    PlayerInfoManager* player = nullptr;
    TutorialController* tutorial = nullptr;
};

TEST_F(TutorialTest, OnlyTheFirstLaunchOffersIt)
{
    tutorial->StartFromController();
    EXPECT_TRUE(tutorial->needShowTutorial);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(PlayerInfoManager::keyTutorial)) << "marked at once";
    // The next launch, even without a run played.
    tutorial->StartFromController();
    EXPECT_FALSE(tutorial->needShowTutorial);
    tutorial->ClearTutorKey();
    tutorial->StartFromController();
    EXPECT_TRUE(tutorial->needShowTutorial);
}

TEST_F(TutorialTest, LiftingTheFingerInTheFirstRunPausesAndBringsThePromptBackOnce)
{
    tutorial->StartFromController();
    Playing();
    // Input was reset and no touch is ever made, so the first frame of the run already counts as a
    // lifted finger.
    Frames(1);
    EXPECT_EQ(pauses, (std::vector<std::pair<bool, bool>>{{true, true}}));
    EXPECT_TRUE(prompt->isFingerShow);
    Frames(10);
    EXPECT_EQ(pauses.size(), 1u) << "not again while the prompt shows";
}

TEST_F(TutorialTest, TheOfferAndThePauseWindowAreLeftAlone)
{
    tutorial->StartFromController();
    Playing();
    // Only the flags are set, without opening either window, so an entry in pauses could come only
    // from the tutorial.
    offer->isShow = true;
    pause->isShow = true;
    Frames(5);
    EXPECT_TRUE(pauses.empty());
}

TEST_F(TutorialTest, ItEndsWithTheFirstRun)
{
    tutorial->StartFromController();
    Playing();
    // With the prompt marked as showing, the tutorial does not pause this first run, which keeps
    // pauses empty for the final check.
    prompt->isFingerShow = true;
    Frames(2);
    game->isPlayGame = false;
    Frames(1);
    EXPECT_FALSE(tutorial->needShowTutorial);
    prompt->isFingerShow = false;
    game->isPlayGame = true;
    Frames(3);
    EXPECT_TRUE(pauses.empty()) << "later runs do not pause for a lifted finger";
}

} // namespace
