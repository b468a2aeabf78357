/*
 * Drives the music controller on a headless audio device, so that play position moves with the
 * test's frames and the output can be read back. The fixture swaps the device load for a coroutine
 * that hands over silent songs after a set number of frames. A started song goes from that load
 * through a silent priming play to being parked at 0.0001 s, and the first-play routine or a pause
 * change takes it from there. Sound options, preferences and the audio device are shared by the
 * whole process, so TearDown puts them back. The last test checks the generated interface sounds
 * without a controller.
 */
#include "game/music/SoundController.h"
#include "game/music/InterfaceSounds.h"
#include "game/run/MainLogic.h"
#include "game/screens/GUIOptions.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/HeadlessAudioDevice.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/screens/GUIOptions.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ScratchDir.h"

#include "tests/support/Tolerances.h"
#include <algorithm>
#include <cmath>
#include <map>

using engine::AudioClip;
using engine::AudioClipPtr;

namespace {

using Library = std::map<std::string, AudioClipPtr>;

// Stands in for the download controller's device load: after `delay` frames it hands
// over the kept clip, or ends without a word when there is none.
engine::Routine FakeDeviceLoad(const Library* library, int delay, std::string id, SongAudioSource::ClipHandler onClip)
{
    // With a delay of 0 the loop is skipped and the routine reaches the lookup without yielding a
    // frame.
    for (int i = 0; i < delay; ++i) {
        co_await engine::NextFrame{};
    }
    const auto found = library->find(id);
    if (found != library->end()) {
        // For an unknown id the handler is not called at all, so the controller has to notice from
        // the routine's end that no clip came.
        onClip(found->second);
    }
}

// Builds a timing record from rising appear times. The first delta is the first time itself, so
// {3, 3.5, 5} gives deltas {3, 0.5, 1.5}, with 0.5 as the least and 3 as the greatest. The times
// must not be empty, because the minimum and maximum are dereferenced unchecked.
InfoOneTrack Record(const std::string& name, std::vector<float> times)
{
    InfoOneTrack r;
    r.nameTrack = name;
    r.countBit = static_cast<int>(times.size());
    float previous = 0.f;
    for (float t : times) {
        // The delta goes in before the time, since the empty time list is what marks the first
        // entry.
        r.listDeltaTimeAppearFromLibraryQuorvex.push_back(r.listTimeAppearFromLibraryQuorvex.empty() ? t
                                                                                                     : t - previous);
        r.listTimeAppearFromLibraryQuorvex.push_back(t);
        previous = t;
    }
    const auto [lo, hi] = std::minmax_element(r.listDeltaTimeAppearFromLibraryQuorvex.begin(),
                                              r.listDeltaTimeAppearFromLibraryQuorvex.end());
    r.minDelta = *lo;
    r.maxDelta = *hi;
    return r;
}

class SoundControllerTest : public EngineFixture {
protected:
    // The default device has zero latency and a zero buffer step, so positions can be checked
    // closely; the latency test calls Build again with other settings.
    void SetUp() override { Build({44100, 0.0, 0.0, true}); }

    void Build(engine::HeadlessAudioDevice::Settings settings)
    {
        EngineFixture::SetUp();
        device = std::make_shared<engine::HeadlessAudioDevice>(settings);
        ASSERT_TRUE(engine::AudioListener::Use(device));
        engine::Application::SetPersistentDataPath(zs_test::ScratchDir());
        library["songA"] = Song("songA", 20.f);
        library["songB"] = Song("songB", 20.f);
        sound = engine::GameObject::Create("SoundController")->AddComponent<SoundController>();
        // Nothing built in; the device hands over the library's songs a few frames later.
        sound->audioFrom = {nullptr, nullptr, [this](std::string id, SongAudioSource::ClipHandler onClip) {
                                ++loads;
                                return FakeDeviceLoad(&library, loadDelay, std::move(id), std::move(onClip));
                            }};
        sound->configTracks.listInfoOneTrack = {Record("songA", {3.f, 3.5f, 5.f}), Record("songB", {4.f, 4.25f})};
    }
    void TearDown() override
    {
        EngineFixture::TearDown();
        // Both options are static and would outlive the test: music left off would keep the next
        // test's songs at volume 0, and StartAndPrime would time out.
        GUIOptions::isEnableSound = true;
        GUIOptions::SetEnableMusic(true);
        engine::PlayerPrefs::Close();
        engine::AudioListener::Shutdown();
    }
    static AudioClipPtr Song(const std::string& name, float seconds)
    {
        // No samples are written into the clip, as the tests judge songs by position, volume and
        // name.
        auto clip = AudioClip::Create(name, static_cast<int>(seconds * 44100), 2, 44100);
        return clip;
    }
    // Starts the song and lets it prime: loaded, heard to move once, parked at its start.
    void StartAndPrime(const std::string& id)
    {
        sound->StartFromController(id);
        // Each part of the condition is needed: a source that has not begun is also not playing,
        // and the volume comes back only when the silent priming is over. With music switched off
        // the volume stays 0, so this helper cannot be used there.
        ASSERT_TRUE(RunUntil(
            [&] {
                return !sound->audioSource->isPlaying() && sound->GetTimeClip() == 0.0001f &&
                       sound->audioSource->volume() > 0.f;
            },
            120))
            << "song did not prime";
    }
    void PlayFirst() { sound->StartCoroutine(sound->IEnumPlayLevelFirst()); }
    void PlayFor(float seconds) { Frames(static_cast<int>(std::lround(seconds * 60.f))); }

    std::shared_ptr<engine::HeadlessAudioDevice> device;
    SoundController* sound = nullptr;
    Library library;
    int loadDelay = 3;
    int loads = 0;
};

TEST_F(SoundControllerTest, SongStartPrimesSilentlyThenFirstPlayStartsFromTheBeginning)
{
    sound->StartFromController("songA");
    EXPECT_EQ(sound->currentNameTracks, "songA");
    // The load ends on the third frame and the song starts at volume 0. One frame later the
    // controller has seen it move, parks it and restores the volume.
    Frames(loadDelay);
    EXPECT_TRUE(sound->audioSource->isPlaying());
    EXPECT_EQ(sound->audioSource->volume(), 0.f) << "priming is silent";
    Frames(1);
    EXPECT_FALSE(sound->audioSource->isPlaying());
    EXPECT_FLOAT_EQ(sound->GetTimeClip(), 0.0001f);
    EXPECT_FLOAT_EQ(sound->audioSource->volume(), 0.4f);

    PlayFirst();
    PlayFor(1.f);
    EXPECT_TRUE(sound->audioSource->isPlaying());
    EXPECT_NEAR(sound->GetTimeClip(), 1.0001f, zs_test::kFloatAfterSteps);
}

TEST_F(SoundControllerTest, MusicDisabledPrimesWithVolumeZero)
{
    GUIOptions::SetEnableMusic(false);
    sound->StartFromController("songA");
    // Waits a fixed number of frames instead of calling StartAndPrime, whose condition asks for a
    // volume above 0.
    Frames(loadDelay + 3);
    EXPECT_FALSE(sound->audioSource->isPlaying());
    EXPECT_FLOAT_EQ(sound->GetTimeClip(), 0.0001f);
    EXPECT_EQ(sound->audioSource->volume(), 0.f);
}

// However late the device lets the song be heard, the run's clock starts at the
// song's beginning when the first frame is heard.
TEST_F(SoundControllerTest, FirstPlaySnapsBackWhateverTheLatency)
{
    for (const double latency : {0.0, 0.1, 0.25}) {
        // Device settings are fixed when the device is made, so each latency needs a new fixture.
        // The first pass takes down what SetUp built, and the last one is left for the normal
        // TearDown.
        TearDown();
        Build({44100, latency, 512.0 / 44100, false});
        loadDelay = 0;
        sound->StartFromController("songA");
        ASSERT_TRUE(RunUntil([&] { return sound->audioSource->volume() > 0.f; }, 120)) << latency;
        PlayFirst();
        // The parked position is 0.0001, so passing 0.001 means that the clock has really begun to
        // move.
        ASSERT_TRUE(RunUntil([&] { return sound->GetTimeClip() > 0.001f; }, 120)) << latency;
        const float start = sound->GetTimeClip();
        PlayFor(2.f);
        // The heard clock steps in device buffers of 512 samples (12 ms), on top of the latency:
        // two seconds read within the latency and 30 ms, and the first frame heard comes within
        // the latency and 50 ms of the start.
        constexpr double kBuffersOfTwoSeconds = 0.03;
        constexpr double kBuffersBeforeFirstHeard = 0.05;
        // After the snap the position is heard from the beginning: two more seconds in.
        EXPECT_NEAR(sound->GetTimeClip() - start, 2.f, latency + kBuffersOfTwoSeconds) << latency;
        EXPECT_LT(start, latency + kBuffersBeforeFirstHeard) << latency;
    }
}

TEST_F(SoundControllerTest, ResumeRewindsTwoSecondsButNotBelowZero)
{
    struct Case {
        float playSeconds;
        bool reverseSound;
        float expected;
    };
    // The expected position is the paused one less 2 s, held at 0: 1.5 would give -0.5 and becomes
    // 0, 3 gives 1, and 2 lands exactly on 0. Without reverseSound the song goes on from 3.
    const Case cases[] = {{1.5f, true, 0.f}, {3.f, true, 1.f}, {3.f, false, 3.f}, {2.f, true, 0.f}};
    // The play position moves in whole frames of the headless device: well under a millisecond.
    constexpr float kPositionTolerance = 1e-3f;
    for (const Case& c : cases) {
        StartAndPrime("songA");
        // Plays the source directly instead of through the first-play routine, so the position
        // equals the seconds played, without the 0.0001 start.
        sound->audioSource->SetTime(0.f);
        sound->audioSource->Play();
        PlayFor(c.playSeconds);
        sound->SetPause(true, true);
        // A second of frames while paused must leave the position where it was.
        PlayFor(1.f);
        EXPECT_NEAR(sound->GetTimeClip(), c.playSeconds, kPositionTolerance);
        sound->SetPause(false, c.reverseSound);
        EXPECT_TRUE(sound->audioSource->isPlaying());
        EXPECT_NEAR(sound->GetTimeClip(), c.expected, kPositionTolerance) << c.playSeconds << " " << c.reverseSound;
    }
}

TEST_F(SoundControllerTest, HardStopKeepsTheMusicPaused)
{
    StartAndPrime("songA");
    PlayFirst();
    PlayFor(3.f);
    // The flag is set before the pause and still holds at the resume, so SetPause(false) must
    // leave the source paused. The extra second shows that nothing starts it later either.
    engine::GameObject::Create("MainLogic")->AddComponent<MainLogic>()->isHardStopGame = true;
    sound->SetPause(true, true);
    sound->SetPause(false, true);
    EXPECT_FALSE(sound->audioSource->isPlaying());
    PlayFor(1.f);
    EXPECT_FALSE(sound->audioSource->isPlaying());
}

// A touch can come while the song still decodes: the run waits for it and starts with its first
// sample, heard from the beginning.
TEST_F(SoundControllerTest, AFirstPlayBeforeTheSongHasLoadedWaitsForIt)
{
    loadDelay = 20;
    sound->StartFromController("songA");
    PlayFirst();
    // Halfway through the 20-frame load the first play must still be waiting: no clip yet, and no
    // message that would mean it had given up.
    Frames(10);
    EXPECT_FALSE(sound->audioSource->clip());
    EXPECT_FALSE(Logged("has no audio to play"));
    ASSERT_TRUE(RunUntil([&] { return sound->audioSource->isPlaying() && sound->GetTimeClip() > 0.05f; }, 60));
    EXPECT_EQ(sound->audioSource->clip()->name(), "songA");
    EXPECT_FLOAT_EQ(sound->audioSource->volume(), 0.4f);
    EXPECT_LT(sound->GetTimeClip(), 0.1f) << "the run starts at the song's beginning";
}

// The menu plays the song the player picks most often; picking it loads nothing more, whether
// the menu's load is still under way or over, and neither does the menu music after the run.
TEST_F(SoundControllerTest, TheSongTheMenuHoldsOrLoadsIsNotLoadedAgain)
{
    sound->PlayMusicInMainMenu("songA");
    // No frame has run since the menu asked for the song, so its load is still under way; the run
    // has to join that load, which the count of 1 proves.
    StartAndPrime("songA");
    EXPECT_EQ(loads, 1);
    const AudioClipPtr clip = sound->audioSource->clip();
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "songA");
    sound->PlayMusicInMainMenu("songA");
    EXPECT_TRUE(sound->audioSource->isPlaying());
    StartAndPrime("songA");
    // Comparing the pointers shows that the source kept the same clip object and did not get an
    // equal copy.
    EXPECT_EQ(sound->audioSource->clip(), clip);
    EXPECT_EQ(loads, 1);
    StartAndPrime("songB");
    EXPECT_EQ(loads, 2);
}

// Nothing kept on the device: the song is unavailable, said so once, and nothing waits.
TEST_F(SoundControllerTest, SongWithoutAudioIsReportedUnavailable)
{
    std::vector<std::string> unavailable;
    sound->onTrackUnavailable.Add(this, "seen", [&](const std::string& id) { unavailable.push_back(id); });
    sound->StartFromController("songZ");
    Frames(loadDelay + 2);
    EXPECT_EQ(unavailable, std::vector<std::string>{"songZ"});
    EXPECT_TRUE(Logged("song \"songZ\" is unavailable"));
    EXPECT_FALSE(sound->audioSource->clip());
    // A load or a wait that never ended would still be counted here as a running routine.
    EXPECT_EQ(engine::Engine::Current().routines().runningCount(), 0u);
    PlayFirst();
    EXPECT_EQ(engine::Engine::Current().routines().runningCount(), 0u) << "first play must not wait for ever";
    EXPECT_TRUE(Logged("has no audio to play"));
}

TEST_F(SoundControllerTest, BuiltInSongsComeFromResourcesMissingOnesAreUnavailable)
{
    // rfind with position 0 is a prefix test, so both ids below count as built in, although just
    // one of them has a clip.
    sound->audioFrom.isBuiltIn = [](const std::string& id) { return id.rfind("builtin", 0) == 0; };
    sound->audioFrom.loadFromResources = [](std::string id, SongAudioSource::ClipHandler onClip) -> engine::Routine {
        // The handler runs before the routine yields, which is why the results are checked without
        // running a frame.
        onClip(id == "builtin1" ? Song("builtin1", 5.f) : nullptr);
        co_return;
    };
    AudioClipPtr got;
    sound->GetAudioClipByName("builtin1", [&](const AudioClipPtr& clip) { got = clip; });
    ASSERT_TRUE(got);
    EXPECT_EQ(got->name(), "builtin1");
    bool called = false;
    // Turns true only if the handler is called and the clip is null, so the caller does get an
    // answer for a missing song.
    sound->GetAudioClipByName("builtin2", [&](const AudioClipPtr& clip) { called = !clip; });
    EXPECT_TRUE(called);
    EXPECT_TRUE(Logged("song \"builtin2\" is unavailable"));
}

// A song picked while an earlier pick is still loading wins, whichever load ends last.
TEST_F(SoundControllerTest, OnlyTheLatestSongTakesTheMusicSource)
{
    // The first song needs 10 frames and the second 1, so the first one's clip arrives last and
    // must be dropped. The 20 frames below cover both loads.
    loadDelay = 10;
    sound->StartFromController("songA");
    loadDelay = 1;
    sound->StartFromController("songB");
    Frames(20);
    ASSERT_TRUE(sound->audioSource->clip());
    EXPECT_EQ(sound->audioSource->clip()->name(), "songB");
    EXPECT_EQ(sound->currentNameTracks, "songB");
}

TEST_F(SoundControllerTest, StartingAnotherSongDropsTheCachedRecord)
{
    EXPECT_FLOAT_EQ(sound->GetTimeLastBit(), 1.f) << "no current song yet";
    sound->StartFromController("songA");
    // The last appear time of songA; a record still cached from it would give 5 again after songB
    // starts.
    EXPECT_FLOAT_EQ(sound->GetTimeLastBit(), 5.f);
    sound->StartFromController("songB");
    EXPECT_FLOAT_EQ(sound->GetTimeLastBit(), 4.25f);
    sound->CreateListTimeDeltaForBit(430.f);
    ASSERT_EQ(sound->listSpeedByBit.size(), 2u);
    // The deltas of songB are 4 and 0.25: the longer gap gets the low speed 180, the shorter one
    // 250. An entity covering 430 units at 250 needs 1.72 s, so the second one spawns at 4.25 -
    // 1.72 = 2.53 s.
    EXPECT_FLOAT_EQ(sound->listSpeedByBit[0], 180.f);
    EXPECT_FLOAT_EQ(sound->listSpeedByBit[1], 250.f);
    EXPECT_FLOAT_EQ(sound->GetListTimeAppearForSpawnEntity(1), 4.25f - 430.f / 250.f);
    // The list has two entries, so index 2 is past its end and yields 180 instead of reading
    // outside it.
    EXPECT_FLOAT_EQ(sound->GetSpeedBySpeedBit(2), 180.f);
}

TEST_F(SoundControllerTest, RunListsWithoutARecordAreEmptyAndLogged)
{
    sound->currentNameTracks = "unknown";
    // A leftover entry, so that an empty list afterwards proves it was cleared and not merely
    // never filled.
    sound->listSpeedByBit = {1.f};
    sound->CreateListTimeDeltaForBit(430.f);
    EXPECT_TRUE(sound->listSpeedByBit.empty());
    EXPECT_TRUE(sound->GetListTimeAppearForSpawnEntity().empty());
    EXPECT_TRUE(Logged("no timing record for song \"unknown\""));
    // With this switch on, the unknown name no longer matters and the last record in the list is
    // used.
    sound->playLastSongInStackDEBUG = true;
    EXPECT_EQ(sound->currentInfoOneTrack()->nameTrack, "songB");
}

TEST_F(SoundControllerTest, MenuMusicPlaysAtLowVolume)
{
    sound->PlayMusicInMainMenu("songB");
    // One frame after the load a run's song would already be parked, whereas menu music keeps
    // playing, at half the run's volume of 0.4.
    Frames(loadDelay + 1);
    EXPECT_TRUE(sound->audioSource->isPlaying());
    EXPECT_FLOAT_EQ(sound->audioSource->volume(), 0.2f);
    EXPECT_EQ(sound->audioSource->clip()->name(), "songB");
    sound->StopSound();
    EXPECT_FALSE(sound->audioSource->isPlaying());
}

TEST_F(SoundControllerTest, InterfaceSoundsFollowTheSoundOption)
{
    sound->AudioSourceSound->SetVolume(1.f);
    GUIOptions::isEnableSound = false;
    sound->PlaySound(SoundsList::Unavail, 0.7f);
    EXPECT_EQ(sound->AudioSourceSound->volume(), 1.f) << "disabled sound changes nothing";
    Frames(3);
    // No song has been started, so any sample other than 0 would have to come from the interface
    // sound.
    const auto silent = device->captured();
    EXPECT_TRUE(std::all_of(silent.begin(), silent.end(), [](float v) { return v == 0.f; }));

    GUIOptions::isEnableSound = true;
    sound->PlaySound(SoundsList::PurchaseSound, 0.7f);
    EXPECT_FLOAT_EQ(sound->AudioSourceSound->volume(), 0.7f);
    Frames(3);
    const auto heard = device->captured();
    EXPECT_TRUE(std::any_of(heard.begin(), heard.end(), [](float v) { return v != 0.f; }));

    // There are four interface sounds, so 9 names none of them; the request is logged and must not
    // index past the list.
    sound->PlaySound(static_cast<SoundsList>(9), 0.7f);
    EXPECT_TRUE(Logged("no interface sound 9"));
}

// The game controller's pause broadcast reaches the music once, however often the
// controller is enabled, and no longer after it is destroyed.
TEST_F(SoundControllerTest, FollowsThePauseBroadcastOnce)
{
    auto* logic = engine::GameObject::Create("MainLogic")->AddComponent<MainLogic>();
    // The controller was made in SetUp, before this MainLogic existed, so a frame is run before
    // the subscriptions are counted.
    Frames(1);
    sound->SetEnabled(false);
    sound->SetEnabled(true);
    EXPECT_EQ(logic->actionOnPause.Count(), 1u);
    StartAndPrime("songA");
    PlayFirst();
    PlayFor(3.f);
    logic->SetPauseOnGame(true, true);
    EXPECT_FALSE(sound->audioSource->isPlaying());
    logic->SetPauseOnGame(false, true);
    EXPECT_TRUE(sound->audioSource->isPlaying());
    constexpr float kFrameOfPlay = 0.02f; // the rewound position, read a frame (1/60 s) later at most
    EXPECT_NEAR(sound->GetTimeClip(), 1.f, kFrameOfPlay);
    engine::Object::DestroyImmediate(sound->gameObject());
    EXPECT_EQ(logic->actionOnPause.Count(), 0u);
    // Broadcasts once more with the receiver gone: a handler left behind would be called on a
    // destroyed object.
    logic->SetPauseOnGame(true, true);
}

TEST_F(SoundControllerTest, BuiltInListAnswersHaveThisTrack)
{
    // songB has a timing record and a loadable clip but is not in this list, so the answer must
    // come from the list alone.
    sound->listAudioClipsInBuild = {"songA", "songC"};
    EXPECT_TRUE(sound->HaveThisTrackInList("songC"));
    EXPECT_FALSE(sound->HaveThisTrackInList("songB"));
}

TEST(InterfaceSounds, EveryEntryIsAShortAudibleUnclippedSound)
{
    const auto sounds = InterfaceSounds::MakeAll();
    ASSERT_EQ(sounds.size(), 4u);
    for (const auto& clip : sounds) {
        ASSERT_TRUE(clip);
        EXPECT_LT(clip->length(), 1.f) << clip->name();
        const auto samples = clip->ToFloats();
        float peak = 0.f;
        for (float v : samples) {
            peak = std::max(peak, std::fabs(v));
        }
        EXPECT_GT(peak, 0.1f) << clip->name();
        EXPECT_LE(peak, 1.f) << clip->name();
        // A sound that stops far from zero ends in a sudden step, which is heard as a click; the
        // last sample must therefore have almost died away.
        EXPECT_LT(std::fabs(samples.back()), 0.01f) << clip->name() << " ends with a click";
    }
}

} // namespace
