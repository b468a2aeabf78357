#pragma once
#include "engine/input/ScriptedInput.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdk/SimulatedMediationSdk.h"
#include "engine/storage/Application.h"
#include "engine/storage/File.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/DPPool.h"
#include "game/progress/DownloadController.h"
#include "game/progress/PlayerInfoManager.h"
#include "game/scene/MainSceneBuilder.h"
#include "game/screens/AndroidBackButton.h"
#include "game/screens/GUIMainMenu.h"
#include "game/screens/OneCardSong.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/ScratchDir.h"
#include <filesystem>

// The real main scene on a fresh data folder, its menu shown, with the content server's
// songs served by a local server of the test's own (each file gated, so a test decides how
// far a download gets). Taps go through the event system as a finger's would.
class MenuFixture : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        served = std::filesystem::path(engine::Application::generatedContentPath()) / "zestrolla";
        if (!std::filesystem::exists(served / "song05_sugar_steps.mp3")) GTEST_SKIP() << "songs not built";
        data = zs_test::ScratchDir();
        engine::Application::SetPersistentDataPath(data);
        engine::Application::SetHeadless(true);
        engine::Application::SetInternetReachabilityOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        server = std::make_unique<zs_test::LocalHttpServer>();
        // The songs the tests download: one open, one priced.
        for (const char* id : {"song05_sugar_steps", "song06_bun_voyage"}) {
            const auto bytes = engine::File::ReadAllBytes((served / (std::string(id) + ".mp3")).string());
            ASSERT_TRUE(bytes.has_value()) << id;
            server->Put(std::string(id) + ".mp3", *bytes, true);
        }
        DownloadController::urlServer = server->songsUrl();
        // The ad network never fills: no video is ever there to unlock a song with.
        engine::MediationSettings noFill;
        noFill.fillRate = 0.0;
        engine::MediationSdk::Install(std::make_unique<engine::SimulatedMediationSdk>(noFill));
        input = std::make_unique<engine::ScriptedInput>(*engine);
        if (!firstLaunch) engine::PlayerPrefs::SetString("Tutorial", "true"); // the lesson was had
        MainSceneBuilder::Register();
        engine::SceneManager::LoadScene(MainSceneBuilder::kSceneName);
        ASSERT_TRUE(RunUntil([] { return PlayerInfoManager::inst && PlayerInfoManager::inst->allTrakAdd(); }, 600));
        Frames(40); // the back key listens after its first half second
    }
    void TearDown() override
    {
        input.reset();
        EngineFixture::TearDown();
        DPPool::Links.clear();
        engine::PlayerPrefs::Close();
        engine::MediationSdk::Uninstall();
        engine::Application::SetInternetReachabilityOverride(std::nullopt);
        if (server) server->Release(1 << 20);
        server.reset();
        DownloadController::urlServer = kDefaultServer;
    }

    static engine::Vector2 ScreenCenter(const engine::RectTransform& rect)
    {
        engine::Vector2 sum;
        for (engine::Vector2 c : rect.canvasCorners()) sum += c;
        return rect.GetComponentInParent<engine::Canvas>()->CanvasToScreen(sum * 0.25f);
    }
    void Tap(engine::Vector2 screen)
    {
        engine::Input::QueueTouchDown(0, screen);
        Frames(1);
        engine::Input::QueueTouchUp(0, screen);
        Frames(1);
    }
    void Tap(const engine::Component* c) { Tap(ScreenCenter(*c->GetComponent<engine::RectTransform>())); }
    OneCardSong* Card(const std::string& id) const { return GUIMainMenu::inst->CardOf(id); }
    // Scrolls the card into view and taps it.
    void TapCard(const std::string& id)
    {
        OneCardSong* card = Card(id);
        ASSERT_NE(card, nullptr) << id;
        GUIMainMenu::inst->scrollCards->ScrollIntoView(*card->GetComponent<engine::RectTransform>());
        Tap(card);
    }
    void Back()
    {
        engine::Input::QueueKey(engine::KeyCode::Escape, true);
        Frames(1);
        engine::Input::QueueKey(engine::KeyCode::Escape, false);
        Frames(1);
    }
    static StateInApplication State() { return AndroidBackButton::inst->currentStateInApplication; }
    static bool Shown(const engine::CanvasGroup* window)
    {
        return window && window->gameObject()->activeInHierarchy() && window->alpha() > 0.99f;
    }
    static PlayerInfoManager& Player() { return *PlayerInfoManager::inst; }
    // The catalogue as stored, read back.
    static OnePlateTrackInfo StoredEntry(const std::string& id)
    {
        const auto wrapper = nlohmann::json::parse(engine::PlayerPrefs::GetString("SaveMusicData", "{}"));
        for (const auto& e : wrapper.value("listOnePlateTrackInfo", nlohmann::json::array()))
            if (e.at("nameFileMp3") == id) return e.get<OnePlateTrackInfo>();
        return {};
    }

    bool firstLaunch = false;
    static inline const std::string kDefaultServer = DownloadController::urlServer;
    std::filesystem::path served;
    std::string data;
    std::unique_ptr<zs_test::LocalHttpServer> server;
    std::unique_ptr<engine::ScriptedInput> input;
};
