/*
 * Opens the main scene once per language and screen shape, and walks one long test through the
 * run's windows in the order a player could meet them. The fixture starts the engine and platform,
 * and the test body then drives the windows' singletons directly. After each opening, Picture lets
 * frames pass, saves a PNG and hands back the frame, and the label check runs on the live scene
 * after that. Because the windows share one scene, state set for one step carries into the next,
 * so the order of steps matters. The checks in the helpers don't stop the test, so one run can
 * report failures from several windows.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "LabelFit.h"
#include "MainSceneWindow.h"
#include "PictureProbe.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/PngFile.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/music/SoundController.h"
#include "game/play/GUIUpStars.h"
#include "game/play/ScoreController.h"
#include "game/progress/PlayerInfoManager.h"
#include "game/scene/MainSceneBuilder.h"
#include "game/screens/GUICalibration.h"
#include "game/screens/GUIContinueModal.h"
#include "game/screens/GUIModalPause.h"
#include "game/screens/GUIOptions.h"
#include "game/screens/GUIResultWindow.h"
#include "game/screens/GUIStartModal.h"
#include "tests/support/ScratchDir.h"

using namespace engine;

namespace {

// One screen to test. The language goes to OpenMainScene, and the name ends up in the picture's
// file name, the failure messages and, through ScreenName, the test's own name.
struct Screen {
    const char* language;
    const char* name;
    int width, height;
};

// Each window of the run opened in the real renderer in one language at one screen shape, its
// picture kept, and every label on screen checked: inside the screen, and its text (at the size
// drawn) inside its box.
class WindowScreens : public ::testing::TestWithParam<Screen> {
protected:
    // A fatal failure here makes gtest skip the test body, so the body can use the platform
    // without checking it. TearDown still runs, and resetting an empty pointer does nothing.
    void SetUp() override
    {
        std::string error;
        platform = OpenMainScene(eng, GetParam().width, GetParam().height, &error, GetParam().language);
        ASSERT_NE(platform, nullptr) << error;
        ASSERT_TRUE(PlayerInfoManager::inst && PlayerInfoManager::inst->allTrakAdd());
        if (GUIUpStars::inst) GUIUpStars::inst->SetActiveViewBlockStars(true);
    }
    void TearDown() override { platform.reset(); }

    Bitmap Picture(const std::string& window)
    {
        // The frames have to run before the capture: the calls that open a window come right
        // before this one, and the label checks that follow look at the scene as these 45 frames
        // left it.
        platform->Run(45);
        Bitmap frame = platform->Capture();
        std::string error;
        // Window, language and shape together keep the pictures apart, as in
        // "window-pause-Russian-9x16.png". A second run writes over the first one's pictures.
        const std::string name =
            std::string("window-") + window + "-" + GetParam().language + "-" + GetParam().name + ".png";
        EXPECT_TRUE(PngFile::Save(frame, PictureProbe::PicturesDir() + "/" + name, &error)) << error;
        // A blank or nearly flat frame has few colours and fails here, even though it would save
        // without error.
        EXPECT_GT(PictureProbe(frame).DistinctColors(), 20) << name;
        return frame;
    }

    // The backdrop reaches both sides: no pixel of the outer columns shows the camera's clear colour.
    void SidesCovered(const Bitmap& frame) const
    {
        const Color clear = Camera::main()->backgroundColor();
        // Colour channels run from 0 to 1 and pixels from 0 to 255, rounded to the nearest: 0.5
        // gives 127.5 and so 128.
        const Bitmap::Pixel bare{static_cast<std::uint8_t>(std::lround(clear.r * 255.f)),
                                 static_cast<std::uint8_t>(std::lround(clear.g * 255.f)),
                                 static_cast<std::uint8_t>(std::lround(clear.b * 255.f)), 255};
        int uncovered = 0;
        for (int y = 0; y < frame.height(); ++y) {
            // The two outermost columns on each side, so 0, 1, 538 and 539 in a frame 540 wide.
            // Hits are counted over the full height and checked once, which gives a single failure
            // with the number of bare pixels.
            for (int x : {0, 1, frame.width() - 2, frame.width() - 1})
                if (PictureProbe::Near(frame.At(x, y), bare, 6)) ++uncovered;
        }
        EXPECT_EQ(uncovered, 0) << GetParam().name;
    }

    void LabelsWhole(Component* root, const std::string& window)
    {
        ExpectLabelsWhole(root, window + " in " + GetParam().language + " at " + GetParam().name);
    }

    // Declared before the platform so that it is destroyed after it; TearDown lets the platform go
    // earlier still, while the engine is alive.
    Engine eng;
    std::unique_ptr<DesktopPlatform> platform;
};

TEST_P(WindowScreens, EveryWindowShowsItsLabelsWhole)
{
    GUIStartModal::inst->StartFromController(false, false);
    SidesCovered(Picture("prompt"));
    LabelsWhole(GUIStartModal::inst, "prompt");
    LabelsWhole(GUIUpStars::inst, "star bar");
    GUIStartModal::inst->StopFingerAnimation();

    ScoreController::inst->currentScore = 12345;
    GUIContinueModal::inst->PlayerIsDeath();
    Picture("continue");
    // Picture has already run 45 frames since the window opened, so this makes 245, and the next
    // Picture adds 45 more before the labels are checked.
    platform->Run(200); // "No thanks" shows after three seconds
    Picture("continue-late");
    LabelsWhole(GUIContinueModal::inst, "continue");
    GUIContinueModal::inst->SetActivePanelContinueGame(false, true);

    GUIModalPause::inst->SetActiveViewBlockPause(true, false);
    Picture("pause");
    LabelsWhole(GUIModalPause::inst->FadeWindow, "pause");
    // The pause window is put away by hand, flag and object both, so that it neither counts as
    // shown nor covers the windows that follow.
    GUIModalPause::inst->isShow = false;
    GUIModalPause::inst->FadeWindow->gameObject()->SetActive(false);

    // No song is played in this test, so the current track is filled in from the last song before
    // the result window is given its data.
    SoundController::inst->currentNameTracks = PlayerInfoManager::inst->GetLastSong();
    GUIResultWindow::inst->SetFinalData();
    Picture("result");
    LabelsWhole(GUIResultWindow::inst, "result");
    GUIResultWindow::inst->SetActivePanelResultWindow(false, true);

    // Left open on purpose: the calibration below is started through this window's own button.
    GUIOptions::inst->SetActiveViewBlockOptions(true);
    Picture("options");
    LabelsWhole(GUIOptions::inst->FadeWindow, "options");

    // The tap-along with four taps on the first clicks, then its end: too few to tell.
    GUIOptions::inst->btnCalibration->onClick.Invoke();
    platform->Run(60);
    // Each tap takes 30 frames, one with the key down and 29 after its release, so four taps take
    // 120. Press and release are queued on separate frames to make each a distinct tap.
    for (int tap = 0; tap < 4; ++tap) {
        Input::QueueKey(KeyCode::Space, true);
        platform->Run(1);
        Input::QueueKey(KeyCode::Space, false);
        platform->Run(29);
    }
    Picture("calibration");
    EXPECT_NE(GUICalibration::inst->textTaps->text().find("4 / 16"), std::string::npos);
    LabelsWhole(GUICalibration::inst->FadeWindow, "calibration");
    // No more taps come during these frames, so the calibration has to end by itself; the check on
    // running() below comes after them and the 45 frames of Picture.
    platform->Run(300);
    Picture("calibration-end");
    EXPECT_FALSE(GUICalibration::inst->running());
    LabelsWhole(GUICalibration::inst->FadeWindow, "calibration end");
}

// Gtest allows only letters, digits and underscores in a parameter's name, so "9x19.5" becomes
// "9x19_5". The language can be left out because each language has its own suite prefix; within
// one suite the names must differ.
std::string ScreenName(const ::testing::TestParamInfo<Screen>& info)
{
    std::string n = info.param.name;
    for (char& c : n)
        if (c == '.') c = '_';
    return n;
}

// Every shape in English; the longer languages at the narrowest and the widest shape, which
// between them show every label once.
INSTANTIATE_TEST_SUITE_P(English, WindowScreens,
                         ::testing::Values(Screen{"English", "9x16", 540, 960}, Screen{"English", "9x19.5", 540, 1170},
                                           Screen{"English", "3x4", 720, 960},
                                           Screen{"English", "landscape", 1280, 720}),
                         ScreenName);
INSTANTIATE_TEST_SUITE_P(Russian, WindowScreens,
                         ::testing::Values(Screen{"Russian", "9x16", 540, 960},
                                           Screen{"Russian", "landscape", 1280, 720}),
                         ScreenName);
INSTANTIATE_TEST_SUITE_P(Spanish, WindowScreens,
                         ::testing::Values(Screen{"Spanish", "9x16", 540, 960},
                                           Screen{"Spanish", "landscape", 1280, 720}),
                         ScreenName);

} // namespace
