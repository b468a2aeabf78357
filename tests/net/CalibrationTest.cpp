#include "MenuFixture.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "game/music/OffsetCalibration.h"
#include "game/music/SoundController.h"
#include "game/screens/GUICalibration.h"
#include "game/screens/GUIOptions.h"
#include "tests/support/Tolerances.h"
#include <cmath>
#include <functional>
#include <map>

namespace {
// Small frames, so that a tap lands within a millisecond of when the player makes it.
constexpr float kStep = 1.f / 1000.f;
// The offset the tap-along measures and saves: within 2 ms of the player's delay (taps land
// within a step of the tap, and the device plays a sample a frame after it is mixed).
constexpr double kMeasuredMs = 2.0;
constexpr double kMeasuredSeconds = 0.002;

// The real menu's options window and its tap-along, played by a scripted player who taps a
// fixed time after hearing each click. The clicks are heard on the simulated clock: the
// headless device plays a sample the frame after it is mixed.
class Calibration : public MenuFixture {
protected:
    // Opens the options, then the tap-along from its button, in small frames from the tap on:
    // the track starts at the frame after the tap, which is where the clock of the script begins.
    void OpenTapAlong()
    {
        Tap(GUIMainMenu::inst->btnOptions);
        Frames(30);
        ASSERT_EQ(State(), StateInApplication::setting);
        StartTapAlong();
    }
    void StartTapAlong()
    {
        const engine::Vector2 spot =
            ScreenCenter(*GUIOptions::inst->btnCalibration->GetComponent<engine::RectTransform>());
        engine::Input::QueueTouchDown(0, spot);
        Frames(1, kStep);
        engine::Input::QueueTouchUp(0, spot);
        Frames(1, kStep);
        ASSERT_TRUE(GUICalibration::inst->running());
        elapsed = 0.0;
    }
    // Runs small frames until `seconds` of the track have passed, doing `act` for every
    // scripted moment that comes due.
    void PlayUntil(double seconds, std::multimap<double, std::function<void()>>& script)
    {
        while (elapsed < seconds) {
            while (!script.empty() && script.begin()->first <= elapsed) {
                script.begin()->second();
                script.erase(script.begin());
            }
            Frames(1, kStep);
            elapsed += kStep;
        }
    }
    // The player taps `delay` after hearing each listed click, by touch, key or mouse in turn;
    // each press is let go 40 ms later.
    std::multimap<double, std::function<void()>> Taps(double delay, const std::vector<int>& clicks)
    {
        std::multimap<double, std::function<void()>> script;
        int kind = 0;
        for (int click : clicks) {
            const double at = OffsetCalibration::ClickTime(click) + delay;
            const engine::Vector2 spot{200.f, 300.f};
            switch (kind++ % 3) {
            case 0:
                script.insert({at, [spot] { engine::Input::QueueTouchDown(3, spot); }});
                script.insert({at + 0.04, [spot] { engine::Input::QueueTouchUp(3, spot); }});
                break;
            case 1:
                script.insert({at, [] { engine::Input::QueueKey(engine::KeyCode::Space, true); }});
                script.insert({at + 0.04, [] { engine::Input::QueueKey(engine::KeyCode::Space, false); }});
                break;
            default:
                script.insert({at, [] { engine::Input::QueueMouseButton(0, true); }});
                script.insert({at + 0.04, [] { engine::Input::QueueMouseButton(0, false); }});
            }
        }
        return script;
    }
    static float Stored() { return engine::PlayerPrefs::GetFloat(engine::AudioListener::kUserOffsetKey, -999.f); }
    static std::string Result() { return GUICalibration::inst->textResult->text(); }
    static engine::AudioSource* Music() { return SoundController::inst->audioSource; }

    double elapsed = 0.0; // seconds since the track started
};
} // namespace

// A player who hears the sound `delay` late gets that delay saved as the offset, within 2 ms,
// whatever offset was in force while tapping; the screen counts the taps as they come and
// shows the result.
TEST_F(Calibration, TapsAtAKnownDelayGiveThatDelayBackAndSaveIt)
{
    struct Case {
        double delay;
        float before;
    };
    for (const Case c : {Case{0.040, 0.f}, Case{0.095, 30.f}, Case{-0.020, 0.f}, Case{0.0, 15.f}}) {
        SCOPED_TRACE(testing::Message() << "delay " << c.delay << " s, offset before " << c.before << " ms");
        engine::AudioListener::SaveUserOffsetSetting(c.before);
        OpenTapAlong();
        EXPECT_EQ(State(), StateInApplication::calibration);
        ASSERT_NE(Music()->clip(), nullptr);
        EXPECT_EQ(Music()->clip()->name(), "CalibrationClicks");
        EXPECT_TRUE(Music()->isPlaying());
        std::vector<int> clicks;
        for (int i = 0; i < OffsetCalibration::clicks; ++i) clicks.push_back(i);
        // The player hears each click `delay` after the device plays it, whatever the clock
        // in force says.
        auto script = Taps(c.delay, clicks);
        PlayUntil(OffsetCalibration::ClickTime(2) + 0.25, script);
        EXPECT_EQ(GUICalibration::inst->textTaps->text(), "Taps: 3 / 16");
        PlayUntil(GUICalibration::kTrackEnd + 0.1, script);
        EXPECT_FALSE(GUICalibration::inst->running());
        EXPECT_NEAR(Stored(), c.delay * 1000.0, kMeasuredMs);
        EXPECT_NEAR(engine::AudioListener::device()->userOffset(), c.delay, kMeasuredSeconds) << "in force at once";
        EXPECT_EQ(Result(), "Offset saved: " + std::to_string(std::lround(Stored())) + " ms");
        EXPECT_FALSE(Music()->isPlaying()) << "the clicks stop at the end";
        Back();
        Frames(40);
        EXPECT_EQ(State(), StateInApplication::setting);
        EXPECT_FALSE(GUICalibration::inst->isShow);
        Back();
        Frames(40);
        ASSERT_EQ(State(), StateInApplication::mainMenu);
    }
}

// Too few taps to tell say so and keep the offset; leaving by the back key or the close button
// before the end keeps it too, stops the clicks and gives the menu its music back.
TEST_F(Calibration, TooFewTapsOrLeavingEarlyKeepTheOffset)
{
    engine::AudioListener::SaveUserOffsetSetting(25.f);
    OpenTapAlong();
    auto few = Taps(0.06, {1, 4, 7, 9, 12}); // five, and one more far off the beat
    const double offBeat = OffsetCalibration::ClickTime(13) + 0.25;
    few.insert({offBeat, [] { engine::Input::QueueKey(engine::KeyCode::A, true); }});
    few.insert({offBeat + 0.04, [] { engine::Input::QueueKey(engine::KeyCode::A, false); }});
    PlayUntil(GUICalibration::kTrackEnd + 0.1, few);
    EXPECT_FALSE(GUICalibration::inst->running());
    EXPECT_EQ(GUICalibration::inst->textTaps->text(), "Taps: 5 / 16");
    EXPECT_EQ(Result(), "Too few taps: the offset stays at 25 ms");
    EXPECT_FLOAT_EQ(Stored(), 25.f);
    EXPECT_NEAR(engine::AudioListener::device()->userOffset(), 0.025, zs_test::kMicrosecond);
    GUICalibration::inst->btnClose->onClick.Invoke();
    Frames(40);

    const std::vector<std::pair<const char*, std::function<void()>>> leaves = {
        {"back key", [this] { Back(); }},
        {"close button", [this] { Tap(GUICalibration::inst->btnClose); }},
    };
    for (const auto& [how, leave] : leaves) {
        SCOPED_TRACE(how);
        StartTapAlong();
        auto steady = Taps(0.05, {0, 1, 2, 3, 4, 5, 6, 7, 8});
        PlayUntil(OffsetCalibration::ClickTime(9), steady);
        leave();
        Frames(2);
        EXPECT_FALSE(GUICalibration::inst->running());
        EXPECT_FALSE(Music()->isPlaying() && Music()->clip()->name() == "CalibrationClicks");
        EXPECT_EQ(State(), StateInApplication::setting);
        EXPECT_FLOAT_EQ(Stored(), 25.f);
        EXPECT_NEAR(engine::AudioListener::device()->userOffset(), 0.025, zs_test::kMicrosecond);
        EXPECT_TRUE(Logged("left before the end"));
        EXPECT_TRUE(
            RunUntil([] { return Music()->isPlaying() && Music()->clip()->name() != "CalibrationClicks"; }, 120))
            << "the menu's music plays again";
        Frames(40);
    }
}
