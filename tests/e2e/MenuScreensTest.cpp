/*
 * Walks the menu, a downloading card, the exit window and the not-enough-money window, once per
 * language. The fixture sets the language, preferences and server address before it opens the
 * window, and undoes the shared state afterwards. At each stop Picture lets the screen settle and
 * saves it, Shown collects the texts that are visible, and these are compared with what LocalText
 * gives for the same keys. ExpectLabelsWhole then checks the labels of that part. The stops build
 * on each other: each window is closed or left behind before the next card is pressed.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "LabelFit.h"
#include "PictureProbe.h"
#include "engine/Engine.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/render/PngFile.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Application.h"
#include "engine/storage/File.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/progress/DownloadController.h"
#include "game/progress/PlayerInfoManager.h"
#include "game/run/MainLogic.h"
#include "game/scene/MainSceneBuilder.h"
#include "game/screens/GUIExitGame.h"
#include "game/screens/GUIMainMenu.h"
#include "game/screens/GUIMoney.h"
#include "game/screens/GUINotMoney.h"
#include "game/screens/LocalText.h"
#include "game/screens/OneCardSong.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/ScratchDir.h"

using namespace engine;

namespace {
const char* kFetched = "song05_sugar_steps";

// Every label under `root` a player can see now.
std::set<std::string> Shown(const Component* root)
{
    // A set, so a text shown on several labels is kept once: the checks can ask whether a text is
    // visible, not how often.
    std::set<std::string> texts;
    // The alpha limit leaves out labels that are fading: one at 0.5 does not count as shown. The
    // check that "Play" is gone behind the exit window rests on this.
    for (Text* t : root->GetComponentsInChildren<Text>(false))
        if (t->enabled() && t->EffectiveColor().a > 0.9f && !t->text().empty()) texts.insert(t->text());
    return texts;
}

// The main scene's menu in the real renderer (offscreen driver) at the default window, in one
// language, with a content server of the test's own that hands out one song slowly.
class MenuScreens : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        // The last argument, 0, keeps a driver already set in the environment, so the test can be
        // watched in a real window. It has to be set before the platform opens.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        const auto song =
            std::filesystem::path(Application::generatedContentPath()) / "zestrolla" / (std::string(kFetched) + ".mp3");
        if (!std::filesystem::exists(song)) GTEST_SKIP() << "songs not built";
        Application::SetPersistentDataPath(zs_test::ScratchDir());
        PlayerPrefs::SetString("Tutorial", "true"); // the first launch's lesson was had
        // The language is stored before the scene is built, so the labels are made in it from the
        // start.
        PlayerPrefs::SetString(LocalText::keyLocalization, GetParam());
        server.Put(std::string(kFetched) + ".mp3", *File::ReadAllBytes(song.string()), true);
        DownloadController::urlServer = server.songsUrl();
        DesktopOptions options;
        options.fixedStep = true;
        options.sound = false;
        std::string error;
        platform = DesktopPlatform::Open(eng, options, &error);
        ASSERT_NE(platform, nullptr) << error;
        MainSceneBuilder::Register();
        SceneManager::LoadScene(MainSceneBuilder::kSceneName);
        platform->Run(30);
        ASSERT_TRUE(PlayerInfoManager::inst && PlayerInfoManager::inst->allTrakAdd());
    }
    // GoogleTest calls this even when SetUp skipped or failed, so it has to cope with a platform
    // that was never opened; resetting an empty pointer does nothing.
    void TearDown() override
    {
        server.Release(1 << 20);
        platform.reset();
        PlayerPrefs::Close();
        // The address is static and outlives the fixture, while the server behind it does not, so
        // it is put back for whatever test runs next.
        DownloadController::urlServer = kDefaultServer;
    }
    // Runs 40 frames first so that fades and slides can finish; the Shown calls that follow rely
    // on that wait too. The file name carries the language, as in menu-exit-Spanish.png, so the
    // suites do not overwrite each other's pictures. More than 20 colours tells a drawn screen
    // from an empty one.
    void Picture(const std::string& name)
    {
        platform->Run(40);
        const Bitmap frame = platform->Capture();
        std::string error;
        const std::string file = PictureProbe::PicturesDir() + "/menu-" + name + "-" + GetParam() + ".png";
        EXPECT_TRUE(PngFile::Save(frame, file, &error)) << error;
        EXPECT_GT(PictureProbe(frame).DistinctColors(), 20) << name;
    }
    // The id must belong to a card of the menu, as the result is used at once. The scroll shows in
    // the frames run afterwards.
    OneCardSong* Card(const std::string& id)
    {
        OneCardSong* card = GUIMainMenu::inst->CardOf(id);
        GUIMainMenu::inst->scrollCards->ScrollIntoView(*card->GetComponent<RectTransform>());
        return card;
    }

    static inline const std::string kDefaultServer = DownloadController::urlServer;
    zs_test::LocalHttpServer server;
    Engine eng;
    // Declared after the engine it was opened with, so it is destroyed before it.
    std::unique_ptr<DesktopPlatform> platform;
};
} // namespace

TEST_P(MenuScreens, TheMenuItsRingAndItsWindowsShowTheirTexts)
{
    PlayerInfoManager& player = *PlayerInfoManager::inst;
    Picture("main");
    const auto menu = Shown(GUIMainMenu::inst->panelMainMenu);
    const std::string last = player.GetNameSongByNameTrack(player.GetLastSong());
    EXPECT_TRUE(menu.count(last)) << "the last song's title";
    EXPECT_TRUE(menu.count(LocalText::Get("Play")));
    EXPECT_TRUE(Shown(GUIMoney::inst).count("0")) << "the balance";
    // Every card's labels, the ones scrolled out of sight too.
    ExpectLabelsWhole(GUIMainMenu::inst->panelMainMenu, std::string("menu in ") + GetParam(), true);
    ExpectLabelsWhole(GUIMoney::inst, std::string("balance in ") + GetParam());

    OneCardSong* card = Card(kFetched);
    card->mainBtn->onClick.Invoke();
    // Only a part of the song, so that the ring is caught between empty and full.
    server.Release(400);
    platform->Run(60);
    Picture("card-ring");
    EXPECT_TRUE(card->imgCirlceDownload->gameObject()->activeInHierarchy());
    EXPECT_GT(card->imgCirlceDownload->fillAmount(), 0.f);
    const auto ring = Shown(card);
    // Shown never collects an empty text, so once the count succeeds the label has a last
    // character to read.
    EXPECT_TRUE(ring.count(card->textPercentDownload->text()) && card->textPercentDownload->text().back() == '%');
    EXPECT_TRUE(ring.count(player.GetNameSongByNameTrack(kFetched)));
    ExpectLabelsWhole(card, std::string("card in ") + GetParam());
    GUIMainMenu::inst->lastDownloadTrackName.clear(); // the song does not start by itself when it arrives
    server.Release(1 << 20);
    platform->Run(30);

    GUIExitGame::inst->SetActiveViewBlock(true);
    Picture("exit");
    const auto exit = Shown(GUIExitGame::inst);
    for (const char* key : {"Exit", "LeaveGame", "No", "Yes"}) EXPECT_TRUE(exit.count(LocalText::Get(key))) << key;
    EXPECT_FALSE(Shown(GUIMainMenu::inst->panelMainMenu).count(LocalText::Get("Play"))) << "the menu fades behind";
    ExpectLabelsWhole(GUIExitGame::inst, std::string("exit window in ") + GetParam());
    GUIExitGame::inst->SetActiveViewBlock(false);
    platform->Run(30);

    // The balance is 0, so pressing this card brings up the refusal; the last check makes sure
    // that nothing was charged.
    Card("song06_bun_voyage")->mainBtn->onClick.Invoke();
    Picture("not-money");
    const auto notMoney = Shown(GUINotMoney::inst);
    EXPECT_TRUE(notMoney.count(LocalText::Get("NotMoney")));
    EXPECT_TRUE(notMoney.count(LocalText::Get("Ok")));
    ExpectLabelsWhole(GUINotMoney::inst, std::string("not-enough-money window in ") + GetParam());
    EXPECT_EQ(player.GetMoney(), 0);
}

// One suite per language rather than one with three values, so the language leads the test's name
// and can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(English, MenuScreens, ::testing::Values("English"));
INSTANTIATE_TEST_SUITE_P(Russian, MenuScreens, ::testing::Values("Russian"));
INSTANTIATE_TEST_SUITE_P(Spanish, MenuScreens, ::testing::Values("Spanish"));
