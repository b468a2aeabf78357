/*
 * Feeds tiny hand-written clips to the loudness analysis and then to the component that turns its
 * result into a row of bars. The analysis tests pin slice sums, beat times and log lines without a
 * scene. The component tests run GetSamples on the same ten values, so each bar's height and label
 * can be traced back to one slice total.
 */
#include "game/music/AudioSyncer.h"
#include "game/music/LoudnessAnalysis.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineFixture.h"

using engine::AudioClip;

namespace {

// Mono, the values in eighths of full scale (a clip holds audio from -1 to 1).
std::shared_ptr<AudioClip> Clip(std::vector<float> eighths, int rate)
{
    // Eighths are exact in binary floats, so the sums below can be compared with == and need no
    // tolerance.
    for (float& v : eighths) v /= 8.f;
    return std::make_shared<AudioClip>("probe", rate, 1, eighths);
}

TEST(LoudnessAnalysis, SlicesSumAbsoluteValuesFirstSliceHoldsOneMore)
{
    // 10 values over 1 s at factorSecond 5: slices of 2 values, the first of 3,
    // and the trailing lone value is dropped.
    const auto clip = Clip({1, -1, 1, -2, 2, 0, 0, -3, 3, 5}, 10);
    const auto a = LoudnessAnalysis::Run(*clip, 5.f, 0.9f);
    EXPECT_EQ(a.slice, 2);
    // By hand: 1+1+1, then 2+2, 0+0 and 3+3, all over 8; the closing 5 is left out. A beat needs
    // 0.9 of the peak, 0.675, which the fourth slice alone reaches, at 3/5 s.
    EXPECT_EQ(a.sliceTotals, (std::vector<float>{3 / 8.f, 4 / 8.f, 0, 6 / 8.f}));
    EXPECT_FLOAT_EQ(a.max, 6 / 8.f);
    EXPECT_EQ(a.beatTimes, (std::vector<float>{0.6f}));
    // The 2.25 is 18/8, the sum over all ten values, so it includes the 5 that no slice holds.
    EXPECT_EQ(a.logLines,
              (std::vector<std::string>{"10 1", " d = 2.25", "t= 2", "4", "max = 0.75", "0.6f,\n", "кол битов = 1"}));
}

TEST(LoudnessAnalysis, SilenceMakesEverySliceABeatAndBadInputIsRefused)
{
    // Slices of 5, the first of 6, fit 7 times into 40 values. With a peak of 0 each total equals
    // the peak, so a slice at the limit counts as a beat.
    const auto silent = LoudnessAnalysis::Run(*Clip(std::vector<float>(40, 0.f), 10), 2.f, 0.5f);
    EXPECT_FLOAT_EQ(silent.max, 0.f);
    EXPECT_EQ(silent.beatTimes.size(), silent.sliceTotals.size());
    EXPECT_EQ(silent.beatTimes, (std::vector<float>{0.f, 0.5f, 1.f, 1.5f, 2.f, 2.5f, 3.f}));

    EXPECT_FALSE(LoudnessAnalysis::Run(*Clip({}, 10), 2.f, 0.5f).error.empty());
    EXPECT_FALSE(LoudnessAnalysis::Run(*Clip({1, 2}, 10), 0.f, 0.5f).error.empty());
}

class AudioSyncerTest : public EngineFixture { };

TEST_F(AudioSyncerTest, BarsOfASecondRunReplaceTheFirst)
{
    auto* syncer = engine::GameObject::Create("Syncer")->AddComponent<AudioSyncer>();
    syncer->parent = engine::GameObject::Create("Bars")->transform();
    syncer->oneCell = {"Cell", [](engine::GameObject& root) {
                           engine::GameObject::Create("Label", root.transform())->AddComponent<engine::Text>();
                       }};
    syncer->factorScale = 0.5f;
    syncer->factorSecond = 5.f;
    syncer->audioClip = Clip({1, -1, 1, -2, 2, 0, 0, -3, 3, 5}, 10);
    syncer->GetSamples();
    // The old bars must go within the call itself: no frame runs before the counts, which would
    // otherwise show 8.
    syncer->GetSamples();
    ASSERT_EQ(syncer->listGo.size(), 4u);
    EXPECT_EQ(syncer->parent->childCount(), 4u);
    const auto* last = syncer->listGo[3]->transform();
    EXPECT_FLOAT_EQ(last->localPosition().x, 1.5f);
    EXPECT_FLOAT_EQ(last->localScale().y, 6 / 8.f * 0.5f);
    std::vector<std::string> labels;
    for (const auto& bar : syncer->listGo) {
        labels.push_back(bar->GetComponentInChildren<engine::Text>()->text());
    }
    // A label is the slice's start time, its index over factorSecond: 3/5 gives 0.6.
    EXPECT_EQ(labels, (std::vector<std::string>{"0", "0.2", "0.4", "0.6"}));
    EXPECT_TRUE(Logged("кол битов = 1"));
}

TEST_F(AudioSyncerTest, NoClipIsLoggedAndMakesNoBars)
{
    auto* syncer = engine::GameObject::Create("Syncer")->AddComponent<AudioSyncer>();
    syncer->GetSamples();
    EXPECT_TRUE(syncer->listGo.empty());
    EXPECT_TRUE(Logged("AudioSyncer: no audio clip"));
}

} // namespace
