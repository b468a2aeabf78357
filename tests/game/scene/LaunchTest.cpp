#include "game/scene/Launch.h"
#include "engine/render/Screen.h"
#include "engine/render/UploadQueue.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Find.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/FrameRate.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PreparedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPictures.h"
#include "game/core/UpdateManager.h"
#include "game/progress/SaveManager.h"
#include "game/scene/MainScenePreparation.h"
#include "game/scene/StartSceneBuilder.h"
#include "game/screens/GUIMainMenu.h"
#include "game/screens/OneCardSong.h"
#include "game/screens/StartSceneSetting.h"
#include "game/screens/StartScreenController.h"
#include "game/services/PushNotification.h"
#include "tests/game/run/MainSceneFixture.h"
#include "tests/support/Tolerances.h"

#include <cmath>
#include <set>
#include <string>

using engine::PlayerPrefs;
using engine::SceneManager;

namespace {
// What the launch showed after `at` seconds of frames.
struct Seen {
    double at = 0.0;
    float slider = 0.f;
    float loadProgress = -1.f; // -1: the load has not begun
    bool mainUp = false; // after this frame
};

// The launch opened on the real scenes and run frame by frame, recording each frame.
class LaunchTest : public MainSceneFixture {
protected:
    void TearDown() override
    {
        SceneManager::SetLoadFrames(kLoadFrames);
        PlayerPrefs::Close();
        MainSceneFixture::TearDown();
    }
    std::vector<Seen> RunLaunch(float dt)
    {
        std::vector<Seen> frames;
        const bool up = Launch::Run([&] {
            const auto* screen = engine::FindObjectOfType<StartScreenController>();
            Seen seen{static_cast<double>(frames.size()) * dt, screen->LoadingSlider->value()};
            if (screen->loading()) seen.loadProgress = screen->loading()->progress();
            engine->Tick(dt);
            seen.mainUp = Launch::MainSceneUp();
            frames.push_back(seen);
            return dt;
        });
        EXPECT_TRUE(up);
        return frames;
    }
    static double FirstTime(const std::vector<Seen>& frames, const std::function<bool(const Seen&)>& when)
    {
        for (const Seen& s : frames)
            if (when(s)) return s.at;
        return -1.0;
    }
    static constexpr int kLoadFrames = 10; // the engine's own pace of a background load
};
} // namespace

TEST_F(LaunchTest, TheSliderCreepsToNineTenthsWhileTheLoadedSceneWaitsThenFillsAndTheMainSceneTakesOver)
{
    for (const int fps : {30, 60, 144}) {
        SCOPED_TRACE(fps);
        const float dt = 1.f / static_cast<float>(fps);
        engine.reset();
        engine = std::make_unique<engine::Engine>();
        const std::vector<Seen> frames = RunLaunch(dt);
        // A fifth of a percent of the bar: the slider's tween and this check sum the creep's
        // time in their own ways before the ease.
        constexpr float kOnTheCurve = 0.002f;
        // The fill ends on a frame, and the switch after the held full bar too: frames of slack.
        constexpr double kFillFrames = 1.5;
        constexpr double kSwitchFrames = 3.5;
        // The creep follows the ease-in curve to 0.9 over 3.85 s and never goes back.
        for (size_t i = 0; i + 1 < frames.size(); ++i) {
            const Seen& s = frames[i];
            ASSERT_GE(frames[i + 1].slider, s.slider - zs_test::kFloatNearOne);
            if (s.at > StartScreenController::kCreepSeconds) continue;
            ASSERT_NEAR(s.slider,
                        0.9f *
                            engine::Easing::Evaluate(engine::Ease::InQuint,
                                                     static_cast<float>(s.at) / StartScreenController::kCreepSeconds),
                        kOnTheCurve)
                << s.at;
        }
        // The load starts after 0.1 s and is ready long before the slider is: the scene is held.
        const double loaded =
            FirstTime(frames, [](const Seen& s) { return s.loadProgress > StartScreenController::kLoadedAt; });
        EXPECT_GT(FirstTime(frames, [](const Seen& s) { return s.loadProgress >= 0.f; }), 0.1 - zs_test::kMicrosecond);
        EXPECT_LT(loaded, 1.0);
        const double switched = FirstTime(frames, [](const Seen& s) { return s.mainUp; }) + dt;
        EXPECT_GE(switched, 4.2 - zs_test::kMicrosecond);
        EXPECT_LE(switched, 4.2 + kSwitchFrames * dt); // each wait ends on a frame
        EXPECT_EQ(frames.back().slider, 1.f) << "the bar is full before the menu";
        EXPECT_NEAR(FirstTime(frames, [](const Seen& s) { return s.slider >= 1.f; }), 4.0, kFillFrames * dt);
        EXPECT_TRUE(GUIMainMenu::inst);
    }
}

TEST_F(LaunchTest, ASlowLoadKeepsTheFullSliderWaitingUntilTheSceneIsLoaded)
{
    SceneManager::SetLoadFrames(600); // ten seconds at 60 fps
    // One frame at 60 fps (0.017 s), rounded up: the creep ends on a frame.
    constexpr double kOneFrame = 0.02;
    // The load's progress is read once a frame: three frames at 60 fps.
    constexpr double kLoadSeen = 0.05;
    // The fill and the held full bar each end on a frame: under four frames at 60 fps.
    constexpr double kFillAndHold = 0.06;
    const std::vector<Seen> frames = RunLaunch(1.f / 60.f);
    const double creepDone =
        FirstTime(frames, [](const Seen& s) { return s.slider >= 0.9f - zs_test::kFloatAfterSteps; });
    EXPECT_NEAR(creepDone, 3.85, kOneFrame);
    for (const Seen& s : frames)
        if (s.at > creepDone + kOneFrame && s.loadProgress <= StartScreenController::kLoadedAt) {
            ASSERT_NEAR(s.slider, 0.9f, zs_test::kFloatAfterSteps) << s.at;
        }
    const double loaded =
        FirstTime(frames, [](const Seen& s) { return s.loadProgress > StartScreenController::kLoadedAt; });
    EXPECT_NEAR(loaded, 0.1 + 10.0 * StartScreenController::kLoadedAt / 0.9, kLoadSeen); // begun after 0.1 s
    // Then the fill and the held full bar: 0.35 s.
    EXPECT_NEAR(FirstTime(frames, [](const Seen& s) { return s.mainUp; }) + 1.0 / 60.0, loaded + 0.35, kFillAndHold);
}

TEST_F(LaunchTest, TheFirstLaunchWritesItsValuesOnceAndSetsUpTheFrame)
{
    engine::Tweens::SetCapacity(1, 1);
    engine::FrameRate::SetTarget(30);
    SceneManager::SetBackgroundLoadingPriority(engine::ThreadPriority::Normal);
    engine::GameObject::Create("StartSceneSetting")->AddComponent<StartSceneSetting>();
    for (const char* key : {"SaveOk", "SoundOn", "HapticOn", "StartSetting_2"})
        EXPECT_EQ(PlayerPrefs::GetInt(key), 1) << key;
    EXPECT_EQ(SaveManager::GetRecord(), -1.f);
    EXPECT_EQ(engine::Tweens::Manager().TweenCapacity(), 200);
    EXPECT_EQ(engine::Tweens::Manager().SequenceCapacity(), 125);
    EXPECT_EQ(engine::FrameRate::target(), 60);
    EXPECT_FALSE(engine::FrameRate::vsync());
    EXPECT_TRUE(PushNotification::Instance()->OnScene);
    EXPECT_EQ(SceneManager::backgroundLoadingPriority(), engine::ThreadPriority::BelowNormal);

    // The next launch finds them and leaves them, whatever they became meanwhile.
    PlayerPrefs::SetInt("SoundOn", 0);
    SaveManager::SetRecord(7.f, false);
    PlayerPrefs::Close();
    engine::GameObject::Create("StartSceneSetting2")->AddComponent<StartSceneSetting>();
    EXPECT_EQ(PlayerPrefs::GetInt("SoundOn", -1), 0);
    EXPECT_EQ(SaveManager::GetRecord(), 7.f);
}

TEST_F(LaunchTest, AfterTheSwitchOnlyTheMainSceneAndOneDispatcherAreLeft)
{
    for (const bool loadingScreen : {true, false}) {
        SCOPED_TRACE(loadingScreen ? "with the loading screen" : "the bot's launch");
        engine.reset();
        engine = std::make_unique<engine::Engine>();
        PlayerPrefs::DeleteAll();
        if (loadingScreen)
            RunLaunch(1.f / 60.f);
        else
            Launch::RunWithoutWait();
        Frames(3);
        EXPECT_EQ(SceneManager::GetActiveScene()->name(), StartScreenController::kMainScene);
        EXPECT_EQ(engine::FindObjectOfType<StartScreenController>(true), nullptr);
        EXPECT_EQ(engine::FindObjectsOfType<UpdateManager>(true).size(), 1u) << "two would run every handler twice";
        EXPECT_EQ(engine::FindObjectsOfType<PushNotification>(true).size(), 1u);
        EXPECT_EQ(PlayerPrefs::GetInt("SaveOk"), 1);
        ASSERT_TRUE(GUIMainMenu::inst);
        EXPECT_TRUE(GUIMainMenu::inst->gameObject()->activeInHierarchy());
    }
}

// Behind the loading screen every picture the preparation paints is queued for the GPU; the
// backdrops left for later are neither painted nor queued.
TEST_F(LaunchTest, ThePreparationQueuesWhatItPaintedForTheGpuAndNothingLeftForLater)
{
    engine::UploadQueue::Clear();
    for (const auto& step : MainScenePreparation::Steps()) step();
    std::set<const engine::Bitmap*> queued;
    while (const auto image = engine::UploadQueue::Take()) queued.insert(image.get());
    int later = 0;
    for (const std::string& name : engine::UiPictures::Names()) {
        const std::shared_ptr<const engine::Bitmap> image = engine::UiPictures::Get(name)->image();
        EXPECT_EQ(queued.count(image.get()) == 1, image->painted()) << name;
        later += image->painted() ? 0 : 1;
    }
    EXPECT_GT(queued.size(), 20u);
    EXPECT_GE(later, 3) << "of the five backdrops, the menu's is painted ahead at most";
}

// The labels drawn behind the loading screen are the very looks the menu shows: each card's
// title, caption and price and the last song's title take their prepared pictures instead of
// drawing them in the frame the menu takes over.
TEST_F(LaunchTest, TheMenusLabelsTakeThePicturesDrawnBehindTheLoadingScreen)
{
    engine::PreparedText::Clear();
    engine::Screen::SetSize(540, 960);
    RunLaunch(1.f / 60.f);
    ASSERT_TRUE(GUIMainMenu::inst);
    const auto* canvas = GUIMainMenu::inst->parentForCard->gameObject()->GetComponentInParent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    const size_t prepared = engine::PreparedText::size();
    size_t labels = 0;
    auto takes = [&](const engine::Text& label) {
        ++labels;
        std::vector<engine::UiDraw> draws;
        label.Build(draws, canvas->scaleFactor());
        EXPECT_EQ(engine::PreparedText::size(), prepared - labels) << label.text() << " was drawn again";
    };
    ASSERT_NE(GUIMainMenu::inst->lastSongName, nullptr);
    EXPECT_FALSE(GUIMainMenu::inst->lastSongName->text().empty());
    takes(*GUIMainMenu::inst->lastSongName);
    for (const OneCardSong* card : GUIMainMenu::inst->listOneCardSong)
        for (const engine::Text* label : card->gameObject()->GetComponentsInChildren<engine::Text>(false))
            if (!label->text().empty()) takes(*label);
    EXPECT_GE(labels, 2 * GUIMainMenu::inst->listOneCardSong.size());
    EXPECT_GT(GUIMainMenu::inst->listOneCardSong.size(), 10u);
    engine::PreparedText::Clear();
    engine::Screen::Reset();
}
