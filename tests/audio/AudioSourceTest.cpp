/*
 * Steps engine frames against a headless device, then checks the playback time, the captured mix
 * or the device's offset. The fixture runs the base set-up first and then makes a fresh device the
 * listener's output, so the sources a test creates play into it. The listener and the stored
 * preferences are reached through static calls and outlive a test's own objects, so the fixture
 * shuts the listener down and the storage test closes the preferences.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/HeadlessAudioDevice.h"
#include "engine/storage/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ScratchDir.h"

#include "tests/support/Tolerances.h"
#include <algorithm>

using namespace engine;

namespace {

class AudioSourceTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        device = std::make_shared<HeadlessAudioDevice>(HeadlessAudioDevice::Settings{44100, 0.0, 0.0, true});
        ASSERT_TRUE(AudioListener::Use(device));
    }
    void TearDown() override
    {
        // The base tear-down runs while the listener still has its device; the listener goes last.
        EngineFixture::TearDown();
        AudioListener::Shutdown();
    }
    AudioSource* MakeSource(const char* name) { return GameObject::Create(name)->AddComponent<AudioSource>(); }
    std::shared_ptr<HeadlessAudioDevice> device;
};

TEST_F(AudioSourceTest, ClockFollowsTheEngineFrames)
{
    AudioSource* music = MakeSource("Music");
    music->SetClip(AudioClip::Create("song", 44100 * 3, 2, 44100));
    music->Play();
    // The expected times assume 60 frames a second: 90 frames give 1.5 s, the 30 paused ones add
    // nothing, and 30 more after resuming reach 2 s.
    Frames(90);
    EXPECT_FLOAT_EQ(music->time(), 1.5f);
    music->Pause();
    Frames(30);
    EXPECT_FLOAT_EQ(music->time(), 1.5f);
    music->UnPause();
    Frames(30);
    EXPECT_FLOAT_EQ(music->time(), 2.f);
}

// The frame hook belongs to one engine; the next engine must drive the clock too.
TEST_F(AudioSourceTest, ANewEngineStillAdvancesTheClock)
{
    // Reset first, because assigning in one step would build the second engine while the first was
    // still alive.
    engine.reset();
    engine = std::make_unique<Engine>();
    AudioSource* music = MakeSource("Music");
    music->SetClip(AudioClip::Create("song", 44100, 2, 44100));
    music->Play();
    Frames(30);
    EXPECT_FLOAT_EQ(music->time(), 0.5f);
}

TEST_F(AudioSourceTest, DeactivatingTheObjectSilencesTheSource)
{
    AudioSource* music = MakeSource("Music");
    music->SetClip(AudioClip::Create("song", 44100, 2, 44100));
    music->Play();
    Frames(10);
    music->gameObject()->SetActive(false);
    EXPECT_FALSE(music->isPlaying());
}

TEST_F(AudioSourceTest, DestroyedSourceLeavesNothingInTheMix)
{
    AudioSource* sounds = MakeSource("Sounds");
    // The samples are a constant 0.5, so a piece of the clip left in the mix shows as non-zero.
    auto beep = std::make_shared<AudioClip>("beep", 44100, 1, std::vector<float>(44100, 0.5f));
    sounds->PlayOneShot(beep);
    Object::DestroyImmediate(sounds->gameObject());
    Frames(2);
    const auto out = device->captured();
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float v) { return v == 0.f; }));
}

// The calibration is a stored setting: saved once, it is applied to the output of a
// later session too.
TEST_F(AudioSourceTest, UserOffsetSettingIsStoredAndApplied)
{
    Application::SetPersistentDataPath(zs_test::ScratchDir());
    AudioListener::SaveUserOffsetSetting(120.f);
    // Saved in milliseconds, held by the device in seconds: 120 becomes 0.12.
    EXPECT_NEAR(device->userOffset(), 0.12, zs_test::kMicrosecond);
    PlayerPrefs::Close();
    auto next = std::make_shared<HeadlessAudioDevice>();
    ASSERT_TRUE(AudioListener::Use(next));
    AudioListener::ApplyUserOffsetSetting();
    EXPECT_NEAR(next->userOffset(), 0.12, zs_test::kMicrosecond);
    PlayerPrefs::Close();
}

} // namespace
