/*
 * Tests scoring and its popups without the built scene: a frame object carries the update manager,
 * the score controller and the star bar, and the controller gets a template pool by hand. Catches
 * and sandwich results go in through the controller, and the tests read the outcome from the
 * newest popup in the pool, the running totals and the word lists. One test sets popups up
 * directly to time their animations.
 */
#include "engine/scene/GameObject.h"
#include "engine/scene/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "game/core/DPPoolSceneObject.h"
#include "game/core/UpdateManager.h"
#include "game/play/GUIUpStars.h"
#include "game/play/MultiScore.h"
#include "game/play/ScoreController.h"
#include "support/EngineFixture.h"
#include "tests/game/PopupTemplate.h"
#include <set>

namespace {

class ScorePraiseTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        // A fixed seed makes the random picks repeat from run to run.
        engine::Random::InitState(4);
        // The update list is static, so entries from an earlier test must go before a new manager
        // uses it.
        UpdateManager::UpdateThis.Clear();
        auto* frame = engine::GameObject::Create("Frame");
        frame->AddComponent<UpdateManager>();
        pool = MakePopupPool();
        score = frame->AddComponent<ScoreController>();
        score->poolScore = pool;
        stars = frame->AddComponent<GUIUpStars>();
        stars->textScore = engine::GameObject::Create("score")->AddComponent<engine::Text>();
        Frames(1);
    }
    // Needs at least one popup out, since the index is Spawned() - 1.
    MultiScore* LastPopup() const { return pool->GetSpawned(pool->Spawned() - 1)->GetComponent<MultiScore>(); }
    std::string LastText() const { return LastPopup()->text->text(); }

    DPPoolSceneObject* pool = nullptr;
    ScoreController* score = nullptr;
    GUIUpStars* stars = nullptr;
};

TEST_F(ScorePraiseTest, EachCatchScoresTheRunningMultiplier)
{
    struct Case {
        const char* name;
        std::vector<bool> caught;
        int score, multi;
    };
    // A catch adds one to the multiplier and then adds the multiplier to the score; a miss sets it
    // to 0. Five catches give 1+2+3+4+5 = 15, and the row with a miss between gives 1+2+0+1 = 4.
    for (const Case& c : {Case{"five in a row", {true, true, true, true, true}, 15, 5},
                          Case{"a miss between", {true, true, false, true}, 4, 1},
                          Case{"ends on a miss", {true, true, true, false}, 6, 0}, Case{"nothing", {}, 0, 0}}) {
        SCOPED_TRACE(c.name);
        score->Resets();
        for (bool caught : c.caught) score->SetCurrentScore(caught);
        EXPECT_EQ(score->GetFinalScore(), c.score);
        EXPECT_EQ(score->currentMulti, c.multi);
    }
    score->Resets();
    score->SetCurrentScore(true);
    score->SetCurrentScore(true);
    EXPECT_EQ(LastText(), "+2");
    Frames(20);
    EXPECT_EQ(stars->textScore->text(), "3") << "the star bar counts up to the score";
}

TEST_F(ScorePraiseTest, ElevenSandwichesShowElevenWordsBeforeAnyRepeats)
{
    std::set<std::string> words;
    for (int i = 0; i < 11; ++i) {
        score->ShowGoodText(true, {0.f, 0.f, 0.f}, true);
        words.insert(LastText());
        // The GOOD in the middle must not use up a word, or fewer than eleven would be left for
        // the praises.
        if (i == 4) {
            score->ShowGoodText(true, {0.f, 0.f, 0.f}, false);
            EXPECT_EQ(LastText(), "GOOD") << "an incomplete sandwich uses no word";
        }
    }
    EXPECT_EQ(words.size(), 11u);
    EXPECT_EQ(score->listUseText.size(), 11u);
    // Starting over returns the eleven words and takes one again, leaving 11 - 1 = 10 unused.
    score->ShowGoodText(true, {0.f, 0.f, 0.f}, true);
    EXPECT_EQ(words.count(LastText()), 1u);
    EXPECT_EQ(score->listUseText.size(), 1u) << "the twelfth starts a new cycle";
    EXPECT_EQ(score->listGoodText.size(), 10u);
}

TEST_F(ScorePraiseTest, AMissShowsFailInGrey)
{
    score->ShowGoodText(false, {10.f, 20.f, 0.f});
    EXPECT_EQ(LastText(), "FAIL");
    EXPECT_EQ(LastPopup()->text->color(), (engine::Color{0.5f, 0.5f, 0.5f, 1.f}));
    // The popup is moved from the given point: y 20 becomes 40 and z 0 becomes -50.
    EXPECT_EQ(LastPopup()->transform()->position(), (engine::Vector3{10.f, 40.f, -50.f}));
    EXPECT_FALSE(LastPopup()->imgMoney->gameObject()->activeSelf());
}

// Each popup rises, fades and is back in the pool when its sequence ends.
TEST_F(ScorePraiseTest, PopupsGoBackToThePoolWhenTheirAnimationEnds)
{
    struct Case {
        const char* name;
        std::function<void(MultiScore&)> setup;
        float seconds, rise;
        bool coin;
    };
    std::vector<Case> cases{
        {"score", [](MultiScore& m) { m.SetupScoreAfterAddOnTower(3, false); }, 1.7f, 40.f, false},
        {"praise", [](MultiScore& m) { m.SetupGoodText("GREAT", false, {}, engine::Color::white()); }, 3.4f, 40.f,
         false},
        {"money", [](MultiScore& m) { m.SetupMoneyAfterClickSandwich(16, true, {}); }, 6.65f, 20.f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* go = pool->Spawn({}, engine::Quaternion::identity());
        go->transform()->SetLocalScale(engine::Vector3::zero());
        auto* popup = go->GetComponent<MultiScore>();
        c.setup(*popup);
        // Read after setup, because the rise is measured from wherever setup leaves the popup.
        float startY = go->transform()->position().y;
        EXPECT_EQ(popup->imgMoney->gameObject()->activeSelf(), c.coin);
        // The end is bracketed by 3 frames each way: 1.7 s is 102 frames, so the popup must still
        // be out after 99 and back after 105.
        int frames = static_cast<int>(c.seconds * 60.f);
        Frames(frames - 3);
        EXPECT_TRUE(go->activeSelf()) << "still showing";
        constexpr float kRiseTween = 0.01f; // the rise is a tween summed in floats
        EXPECT_NEAR(go->transform()->position().y, startY + c.rise, kRiseTween);
        EXPECT_LT(popup->text->color().a, 0.01f) << "faded out";
        Frames(6);
        EXPECT_FALSE(go->activeSelf());
        EXPECT_EQ(pool->Spawned(), 0);
    }
}

} // namespace
