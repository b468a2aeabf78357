#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioListener.h"
#include "engine/input/Input.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/entities/Food.h"
#include "game/entities/Plate.h"
#include "game/entities/TowerController.h"
#include "game/music/SoundController.h"
#include "game/play/GUIUpStars.h"
#include "game/progress/PlayerInfoManager.h"
#include "game/scene/MainSceneBuilder.h"
#include "game/screens/GUIMainMenu.h"
#include "game/screens/GUIModalPause.h"
#include "game/screens/GUIStartModal.h"
#include "game/spawn/SpawnerController.h"
#include "tests/support/ScratchDir.h"

using namespace engine;

namespace {

// What the sound device was given to play: how many frames, and how many of them not silent.
struct Recording {
    std::atomic<long> frames{0}, loud{0};
    void Hear(const float* stereo, int n)
    {
        long heard = 0;
        // Below this a sample is silence (the mixer's rounding, far under the quietest sound).
        constexpr float kSilence = 1e-4f;
        for (int i = 0; i < n; ++i)
            heard += (std::fabs(stereo[2 * i]) + std::fabs(stereo[2 * i + 1]) > kSilence) ? 1 : 0;
        frames += n;
        loud += heard;
    }
    void Clear()
    {
        frames = 0;
        loud = 0;
    }
};

Vector2 Centre(const Button* button)
{
    auto* rect = button->GetComponent<RectTransform>();
    Vector2 sum;
    for (Vector2 c : rect->canvasCorners()) sum += c;
    return rect->GetComponentInParent<Canvas>()->CanvasToScreen(sum * 0.25f);
}

constexpr int kFinger = 5;
constexpr float kFingerY = 300.f;
// Seconds of song past its quiet first bars.
constexpr float kPastTheQuietBars = 5.f;
// A fork this far to the side of the plate misses it and its stack.
constexpr float kForkClearance = 120.f;

// Where no fork in the air comes down: the plate's own place when it is clear, else the
// lane (left, middle or right) farthest from every fork, taken as soon as the fork appears.
float ClearOfForks(float plateX)
{
    std::vector<float> forks;
    if (SpawnerController::inst && SpawnerController::inst->parentEntity)
        for (Food* f : SpawnerController::inst->parentEntity->GetComponentsInChildren<Food>())
            if (f->isFork() && !f->iTouchedTower) forks.push_back(f->transform()->position().x);
    auto distance = [&forks](float x) {
        float nearest = 1e9f;
        for (float fork : forks) nearest = std::min(nearest, std::fabs(fork - x));
        return nearest;
    };
    if (distance(plateX) >= kForkClearance) return plateX;
    const float border = SpawnerController::borderHorizontalEntity * 0.8f;
    float best = plateX;
    for (float lane : {-border, 0.f, border})
        if (distance(lane) > distance(best)) best = lane;
    return best;
}

// Frames with the finger held on the plate, kept out from under the forks, until `done`: a
// late frame on a busy machine then never lets a fork end the run before the test is through.
template <typename Done> bool RunHeldUntil(DesktopPlatform& platform, Done done, int maxFrames = 3000)
{
    for (int i = 0; i < maxFrames && !done(); ++i) {
        if (Plate* plate = TowerController::inst ? TowerController::inst->plate.get() : nullptr) {
            Vector3 at = plate->transform()->position();
            at.x = ClearOfForks(at.x);
            const Vector3 screen = Camera::main()->WorldToScreenPoint(at);
            Input::QueueTouchMove(kFinger, {screen.x, kFingerY});
        }
        platform.Run(1);
    }
    return done();
}

// The game in its window with its sound device: a run's song is heard, and a tap on the pause
// button leaves the device playing silence.
TEST(PauseSilence, ThePauseButtonSilencesTheSong)
{
    Application::SetPersistentDataPath(zs_test::ScratchDir());
    Engine eng;
    DesktopOptions options;
    options.sound = true;
    std::string error;
    auto platform = DesktopPlatform::Open(eng, options, &error);
    ASSERT_NE(platform, nullptr) << error;
    auto device = AudioListener::device();
    ASSERT_NE(device, nullptr) << "no sound device";
    Recording recording;
    device->Locked([&](AudioMixer& mixer, std::int64_t) {
        mixer.SetRecorder([&](const float* s, int n) { recording.Hear(s, n); });
    });
    MainSceneBuilder::Register();
    SceneManager::LoadScene(MainSceneBuilder::kSceneName);
    platform->Run(10);
    ASSERT_TRUE(PlayerInfoManager::inst && PlayerInfoManager::inst->allTrakAdd());
    GUIMainMenu::inst->PlaySong(PlayerInfoManager::inst->GetLastSong());
    platform->Run(60);
    // The touch that starts the song, held like a player's finger (put down again should the
    // window lose the focus, which lets every finger go).
    for (int i = 0; i < 30 && GUIStartModal::inst->isFingerShow; ++i) {
        Input::QueueTouchDown(kFinger, {270.f, kFingerY});
        platform->Run(10);
    }
    ASSERT_FALSE(GUIStartModal::inst->isFingerShow);
    auto songAt = [](float seconds) { return [seconds] { return SoundController::inst->GetTimeClip() >= seconds; }; };
    ASSERT_TRUE(RunHeldUntil(*platform, songAt(kPastTheQuietBars))) << "the song did not play on";
    recording.Clear();
    ASSERT_TRUE(RunHeldUntil(*platform, songAt(kPastTheQuietBars + 1.f)));
    EXPECT_GT(recording.frames.load(), 0);
    EXPECT_GT(recording.loud.load(), recording.frames.load() / 4) << "the song is heard";
    ASSERT_TRUE(GUIUpStars::inst->btnPause->gameObject()->activeInHierarchy()) << "the run is still on";

    Input::QueueTouchUp(kFinger, {270.f, kFingerY});
    platform->Run(2);
    const Vector2 pause = Centre(GUIUpStars::inst->btnPause);
    for (int i = 0; i < 10 && !GUIModalPause::Shown(); ++i) {
        Input::QueueTouchDown(6, pause);
        platform->Run(2);
        Input::QueueTouchUp(6, pause);
        platform->Run(10);
    }
    ASSERT_TRUE(GUIModalPause::Shown()) << "the tap opened the pause window";
    recording.Clear();
    platform->Run(30);
    EXPECT_GT(recording.frames.load(), 0) << "the device still plays";
    EXPECT_EQ(recording.loud.load(), 0) << "and what it plays is silence";
    device->Locked([](AudioMixer& mixer, std::int64_t) { mixer.SetRecorder(nullptr); });
}

} // namespace
