/*
 * Plays patterns through HapticController on a local device that records what it was asked to do,
 * then compares the record. Use installs a rich or a plain device, and calling it again gives a
 * test an empty record. The test at the end goes the whole way from a touch on a button to the
 * device.
 */
#include "engine/sdk/Haptics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/screens/GUIOptions.h"
#include "game/services/ButtonHaptick.h"
#include "game/services/HapticController.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::LocalHaptics;

class HapticsTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        Use(true);
    }
    void TearDown() override
    {
        engine::Haptics::Install(nullptr);
        LocalHaptics::SetRumble(nullptr);
        // The switch is static, so a test that left it off would silence the ones after it.
        GUIOptions::isEnableHaptic = true;
        UiFixture::TearDown();
    }
    void Use(bool rich)
    {
        auto haptics = std::make_unique<LocalHaptics>(rich);
        // Taken before the move, which leaves haptics null. Use it only while this device is the
        // installed one.
        device = haptics.get();
        engine::Haptics::Install(std::move(haptics));
    }
    std::vector<std::string> PlayEach()
    {
        // Plays the values 0 to 7 in order, so on a rich device the position in the record names
        // the pattern: values 5 and 7 both give "impact heavy".
        for (int i = 0; i <= 7; ++i) HapticController::UseHaptic(static_cast<HapticList>(i));
        return device->played();
    }
    LocalHaptics* device = nullptr;
};

TEST_F(HapticsTest, ARichDevicePlaysEachPattern)
{
    EXPECT_EQ(PlayEach(),
              (std::vector<std::string>{"notification success", "notification warning", "notification error",
                                        "impact light", "impact medium", "impact heavy", "selection", "impact heavy"}));
}

TEST_F(HapticsTest, APlainDeviceVibratesOnlyForHeavyImpactsAndErrors)
{
    Use(false);
    EXPECT_EQ(PlayEach(), (std::vector<std::string>{"vibrate", "vibrate"}));
    // A new device, because the old record already holds two vibrations.
    Use(false);
    HapticController::UseHaptic(HapticList::ImpactHeavyWithoutVibro);
    EXPECT_TRUE(device->played().empty());
}

TEST_F(HapticsTest, WithHapticsSwitchedOffNothingPlaysOnAnyDevice)
{
    GUIOptions::isEnableHaptic = false;
    EXPECT_TRUE(PlayEach().empty());
    Use(false);
    EXPECT_TRUE(PlayEach().empty());
}

TEST_F(HapticsTest, EveryPatternReachesTheRumble)
{
    std::vector<float> strengths;
    LocalHaptics::SetRumble([&](float strength, int) { strengths.push_back(strength); });
    HapticController::UseHaptic(HapticList::ImpactLight);
    HapticController::UseHaptic(HapticList::ImpactHeavy);
    ASSERT_EQ(strengths.size(), 2u);
    // Only the order of the strengths is fixed, so they can be tuned without touching this test.
    EXPECT_LT(strengths[0], strengths[1]);
}

TEST_F(HapticsTest, AButtonWithTheTapEffectTapsLightlyOnPressAndStillClicks)
{
    auto* rt = Box("button", {0, 0}, {200, 200});
    rt->gameObject()->AddComponent<engine::Image>();
    auto* button = rt->gameObject()->AddComponent<engine::Button>();
    int clicks = 0;
    button->onClick.AddListener([&clicks] { ++clicks; });
    rt->gameObject()->AddComponent<ButtonHaptick>();
    const engine::Vector2 centre = Screen(canvas->size() * 0.5f);
    engine::Input::QueueTouchDown(0, centre);
    // A frame between touch down and touch up lets the tap be checked before the release.
    Frames(1);
    EXPECT_EQ(device->played(), std::vector<std::string>{"impact light"});
    engine::Input::QueueTouchUp(0, centre);
    Frames(1);
    EXPECT_EQ(device->played().size(), 1u) << "the release taps nothing";
    EXPECT_EQ(clicks, 1);
}

} // namespace
