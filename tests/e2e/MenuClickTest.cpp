/*
 * Drives one download from a real mouse click to a started run. It prepares a scratch data
 * directory, a local server holding the song and the preference that skips the tutorial, and only
 * then opens the window and loads the main scene, so the game meets all three from its first
 * frame. The card's centre is turned into window pixels for xdotool, and frames are run until the
 * ring shows. The song is released after that, and the run must start by itself with the file
 * saved in the scratch directory.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Engine.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Application.h"
#include "engine/storage/File.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/music/SoundController.h"
#include "game/progress/DownloadController.h"
#include "game/progress/PlayerInfoManager.h"
#include "game/run/MainLogic.h"
#include "game/scene/MainSceneBuilder.h"
#include "game/screens/GUIMainMenu.h"
#include "game/screens/OneCardSong.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/ScratchDir.h"

using namespace engine;

namespace {
// Window frames until `done`, bounded in seconds: xdotool, the download and the song's decode
// take wall time, and on a busy machine more of it than any fixed count of frames.
template <typename Done> bool RunUntilInTime(DesktopPlatform& platform, Done done, std::chrono::seconds limit)
{
    // The steady clock never jumps when the system time is set, so the limit holds. It is checked
    // between frames: one long frame can overrun it.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done() && std::chrono::steady_clock::now() < deadline) platform.Run(1);
    // The condition decides the result, not the clock: if it came true in the very frame that
    // passed the deadline, that is still a success.
    return done();
}
} // namespace

// The game in a real window under Xvfb: xdotool clicks the card of a song that is not on the
// device; its ring fills while the song downloads from a local server, then the run starts.
TEST(MenuClick, AClickOnACardToDownloadShowsTheRingAndThenTheRun)
{
    const char* id = "song05_sugar_steps";
    const auto song =
        std::filesystem::path(Application::generatedContentPath()) / "zestrolla" / (std::string(id) + ".mp3");
    if (!std::filesystem::exists(song)) GTEST_SKIP() << "songs not built";
    ASSERT_EQ(std::system("command -v xdotool > /dev/null"), 0) << "xdotool is missing: run scripts/install-deps";
    const std::string data = zs_test::ScratchDir();
    // Set before the first preference is written. The check at the end looks for the downloaded
    // song in this same directory.
    Application::SetPersistentDataPath(data);
    PlayerPrefs::SetString("Tutorial", "true");
    zs_test::LocalHttpServer server;
    server.Put(std::string(id) + ".mp3", *File::ReadAllBytes(song.string()), true);
    DownloadController::urlServer = server.songsUrl();
    Engine eng;
    DesktopOptions options;
    options.sound = false;
    std::string error;
    auto platform = DesktopPlatform::Open(eng, options, &error);
    ASSERT_NE(platform, nullptr) << error;
    MainSceneBuilder::Register();
    SceneManager::LoadScene(MainSceneBuilder::kSceneName);
    platform->Run(30);
    ASSERT_TRUE(PlayerInfoManager::inst && PlayerInfoManager::inst->allTrakAdd());
    OneCardSong* card = GUIMainMenu::inst->CardOf(id);
    ASSERT_NE(card, nullptr);
    auto* rect = card->GetComponent<RectTransform>();
    // The click lands on real pixels, so the card must be on screen first; the frames after this
    // let the scroll take effect before its corners are read.
    GUIMainMenu::inst->scrollCards->ScrollIntoView(*rect);
    platform->Run(10);
    // The centre is the mean of the four corners: (100,200), (100,300), (300,300) and (300,200)
    // sum to (800,1000), and a quarter of that is (200,250).
    Vector2 sum;
    for (Vector2 c : rect->canvasCorners()) sum += c;
    const Vector2 at = rect->GetComponentInParent<Canvas>()->CanvasToScreen(sum * 0.25f);
    // The window counts pixels down from its top.
    const std::string click = "xdotool search --sync --onlyvisible --name '^Zestrolla$' windowfocus --sync "
                              "mousemove --window %1 " +
                              std::to_string(static_cast<int>(at.x)) + " " +
                              std::to_string(Screen::height() - static_cast<int>(at.y)) + " click 1 &";
    auto ringSeen = [card] { return card->imgCirlceDownload->gameObject()->activeInHierarchy(); };
    for (int attempt = 0; attempt < 3 && !ringSeen(); ++attempt) {
        // The command ends in "&", so the shell returns at once and xdotool does its waiting while
        // the loop below runs the window's frames. A zero here only says that the command was
        // launched; whether the click landed is for ringSeen to tell.
        ASSERT_EQ(std::system(click.c_str()), 0);
        RunUntilInTime(*platform, ringSeen, std::chrono::seconds(20));
    }
    ASSERT_TRUE(ringSeen()) << "the click showed no download ring";
    EXPECT_FALSE(MainLogic::inst->isPlayGame);
    // Comes only after the ring and the idle run were checked, since both checks need the song to
    // be still on its way.
    server.Release(1 << 20);
    RunUntilInTime(
        *platform, [] { return MainLogic::inst->isPlayGame; }, std::chrono::seconds(60));
    EXPECT_TRUE(MainLogic::inst->isPlayGame) << "the run did not start once the song arrived";
    EXPECT_EQ(SoundController::inst->currentNameTracks, id);
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(data) / (std::string(id) + ".mp3")));
    platform.reset();
    PlayerPrefs::Close();
}
