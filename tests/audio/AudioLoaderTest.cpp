#include "ToneEncoder.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioLoader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RealTimeAudioDevice.h"
#include "tests/support/ScratchDir.h"

#include <filesystem>
#include <fstream>
#include <sched.h>
#include <stdexcept>

using namespace engine;

namespace {

struct Host : MonoBehaviour { };

Routine AwaitClip(ClipLoadPtr load, AudioClipPtr& out, int& framesWaited)
{
    while (!load->isDone()) {
        ++framesWaited;
        co_await load->Finished();
    }
    out = load->clip();
}

class AudioLoaderTest : public EngineFixture {
protected:
    void TearDown() override
    {
        EngineFixture::TearDown();
        AudioListener::Shutdown();
    }
    static std::string WriteTone(const std::string& name, int frames)
    {
        const auto path = std::filesystem::path(zs_test::ScratchDir()) / name;
        const auto bytes = EncodeTone(ToneShape{44100, 2, frames, 0});
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path.string();
    }
};

// In the window the frames go on while a song decodes; the routine waiting for it gets the clip
// on the first frame after the decode is over.
TEST_F(AudioLoaderTest, OnARealTimeOutputTheFramesGoOnWhileTheClipDecodes)
{
    ASSERT_TRUE(AudioListener::Use(std::make_shared<zs_test::RealTimeAudioDevice>()));
    zs_test::HeldLoader held;
    const auto load = AudioLoader::LoadFile(WriteTone("song.mp3", 30000), "song");
    AudioClipPtr got;
    int waited = 0;
    GameObject::Create("host")->AddComponent<Host>()->StartCoroutine(AwaitClip(load, got, waited));
    Frames(30);
    EXPECT_FALSE(load->isDone());
    EXPECT_FALSE(got);
    held.Release();
    load->Wait();
    EXPECT_FALSE(got) << "handed over in a frame, not on the loader's thread";
    Frames(1);
    ASSERT_TRUE(got) << load->error();
    EXPECT_EQ(got->name(), "song");
    EXPECT_EQ(got->samples(), 30000);
    EXPECT_TRUE(got->streamed()) << "a player's device keeps the song as its MP3";
    EXPECT_EQ(waited, 1);
}

// A decode runs only in the time the frames leave: its thread gives the core up whenever a
// frame's thread wants it.
TEST_F(AudioLoaderTest, TheLoadersThreadRunsAtIdlePriority)
{
    ASSERT_TRUE(AudioListener::Use(std::make_shared<zs_test::RealTimeAudioDevice>()));
    int policy = -1;
    const auto load = AudioLoader::Start("probe", [&policy](std::string* error) {
        policy = sched_getscheduler(0);
        *error = "probe";
        return AudioClipPtr();
    });
    load->Wait();
    EXPECT_EQ(policy, SCHED_IDLE);
}

// Headless runs and tests: the load is over when handed back, with its clip or its reason.
TEST_F(AudioLoaderTest, OnTheSimulatedClockALoadIsOverWhenHandedBack)
{
    const auto good = AudioLoader::LoadFile(WriteTone("tone.mp3", 20000), "tone");
    ASSERT_TRUE(good->isDone());
    ASSERT_TRUE(good->clip()) << good->error();
    EXPECT_EQ(good->clip()->samples(), 20000);
    EXPECT_FALSE(good->clip()->streamed()) << "kept whole: cheaper than decoding it again as it plays";

    const auto missing = AudioLoader::LoadFile("/nonexistent/gone.mp3", "gone");
    ASSERT_TRUE(missing->isDone());
    EXPECT_FALSE(missing->clip());
    EXPECT_NE(missing->error().find("Audio clip 'gone' does not decode"), std::string::npos) << missing->error();

    const auto thrown =
        AudioLoader::Start("boom", [](std::string*) -> AudioClipPtr { throw std::runtime_error("out of luck"); });
    ASSERT_TRUE(thrown->isDone());
    EXPECT_FALSE(thrown->clip());
    EXPECT_EQ(thrown->error(), "out of luck");
}

} // namespace
