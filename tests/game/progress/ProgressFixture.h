/*
 * Gives the progress tests a fresh player state for each test and puts process-wide settings back
 * afterwards. SetUp starts the engine, points storage at a scratch folder and only then creates
 * the components and fills the manager; no load is run, so each test decides when stored data is
 * read. The static helpers build catalogue entries, and the two id lists read the outcome.
 */
#pragma once

#include "engine/scene/GameObject.h"
#include "engine/storage/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/progress/DownloadController.h"
#include "game/progress/PlayerInfoManager.h"
#include "game/progress/TrackTitles.h"
#include "game/screens/GUIMoney.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ScratchDir.h"

// A headless engine with an empty data folder of its own and the player data and
// download components on one object, filled with a small content catalogue:
// four built-in songs (b1..b4, b1 the default) and three that come from the server.
class ProgressFixture : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        dataDir = zs_test::ScratchDir();
        engine::Application::SetPersistentDataPath(dataDir);
        // Only two of the songs get a title, which leaves ids without one for the tests of missing
        // titles.
        TrackTitles::Set({{"b1", "Toast Parade - Crumb Band"}, {"s1", "Wasabi Nights - Rolla"}});
        auto* host = engine::GameObject::Create("PlayerInfo");
        manager = host->AddComponent<PlayerInfoManager>();
        downloads = host->AddComponent<DownloadController>();
        money = host->AddComponent<GUIMoney>();
        manager->builtInTrackIds = {"b1", "b2", "b3", "b4"};
        manager->defaultTrackId = "b1";
        manager->listOnePlateTrackInfo = ContentList();
    }

    void TearDown() override
    {
        EngineFixture::TearDown();
        // The preferences outlive the engine objects, so they are closed here to keep one test's
        // values from reaching the next.
        engine::PlayerPrefs::Close();
        DownloadController::urlServer = kDefaultServer;
    }

    static OnePlateTrackInfo Entry(const std::string& id, TypeOpen open = TypeOpen::open, int32_t price = 0)
    {
        OnePlateTrackInfo info;
        info.nameFileMp3 = id;
        info.typeOpen = open;
        info.moneyForOpen = price;
        return info;
    }

    static std::vector<OnePlateTrackInfo> ContentList()
    {
        // Built-in and server songs are mixed on purpose of order checks, and tests rely on the
        // positions, such as s2 at index 4. b4 is built in yet has a price.
        return {Entry("b1"),
                Entry("b2"),
                Entry("s1", TypeOpen::money, 300),
                Entry("b3"),
                Entry("s2", TypeOpen::ads),
                Entry("b4", TypeOpen::money, 100),
                Entry("s3")};
    }

    std::vector<std::string> Available() const { return manager->AvailableTracks(); }

    // Reads the flags on the entries, which a withdrawn song can keep while it is missing from
    // Available.
    std::vector<std::string> MarkedAvailable() const
    {
        std::vector<std::string> ids;
        for (const auto& info : manager->listOnePlateTrackInfo) {
            if (info.isDownloadTrack) ids.push_back(info.nameFileMp3);
        }
        return ids;
    }

    // The server address is static, so a test's change would last; TearDown restores it from this
    // copy.
    static inline const std::string kDefaultServer = DownloadController::urlServer;
    std::string dataDir;
    PlayerInfoManager* manager = nullptr;
    DownloadController* downloads = nullptr;
    GUIMoney* money = nullptr;
};
