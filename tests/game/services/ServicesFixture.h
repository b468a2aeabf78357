#pragma once
#include "engine/log/Secrets.h"
#include "engine/scene/GameObject.h"
#include "engine/sdk/AnalyticsSink.h"
#include "engine/sdk/AttributionSdk.h"
#include "engine/sdk/LocalCloudSdk.h"
#include "engine/storage/Application.h"
#include "engine/storage/File.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/Development.h"
#include "game/services/CloudServicesManager.h"
#include "game/services/DoOnMainThread.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ScratchDir.h"
#include <nlohmann/json.hpp>
#include <sstream>

// A headless engine with a data folder of its own and local services that answer at once:
// the cloud SDK (scriptable through `cloudSettings` before StartCloud) and attribution.
class ServicesFixture : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        dataDir = zs_test::ScratchDir();
        engine::Application::SetPersistentDataPath(dataDir);
        engine::AnalyticsSink::Instance().SetFolder("");
        Development::isActiveLog = true;
        Quorvex::Utils::DoOnMainThread::tasks.clear();
        CloudServicesManager::onCheckCloudDependencyFinish.Clear();
        CloudServicesManager::onRemoteConfigFetchComplete.Clear();
        cloudSettings.dependencyDelayMs = 0;
        cloudSettings.remoteConfig.fetchDelayMs = 0;
        cloudSettings.remoteConfig.source = dataDir + "/remote.json";
        InstallCloud();
        engine::AttributionSdk::Install(std::make_unique<engine::LocalAttributionSdk>());
    }

    void TearDown() override
    {
        if (cloud) cloud->WaitIdle();
        EngineFixture::TearDown();
        engine::CloudSdk::Install(nullptr);
        engine::AttributionSdk::Install(nullptr);
        engine::PlayerPrefs::Close();
        Development::isActiveLog = true;
        Quorvex::Utils::DoOnMainThread::tasks.clear();
    }

    // A fresh local cloud SDK with the current settings.
    void InstallCloud()
    {
        auto sdk = std::make_unique<engine::LocalCloudSdk>(cloudSettings);
        cloud = sdk.get();
        engine::CloudSdk::Install(std::move(sdk));
    }

    // Lets the background answers arrive, then one frame hands them to the main thread.
    void Settle(int frames = 1)
    {
        for (int i = 0; i < 4; ++i) {
            cloud->WaitIdle();
            Frames(frames);
        }
    }

    // Every line of the analytics file, in order.
    std::vector<nlohmann::ordered_json> AnalyticsLines() const
    {
        std::vector<nlohmann::ordered_json> lines;
        auto text = engine::File::ReadAllText(engine::AnalyticsSink::Instance().FilePath());
        if (!text) return lines;
        std::istringstream in(*text);
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) lines.push_back(nlohmann::ordered_json::parse(line));
        return lines;
    }

    std::vector<nlohmann::ordered_json> LinesOf(const std::string& service, const std::string& kind = "event") const
    {
        std::vector<nlohmann::ordered_json> out;
        for (auto& line : AnalyticsLines())
            if (line["service"] == service && line["kind"] == kind) out.push_back(line);
        return out;
    }

    int CountLogged(const std::string& exact) const
    {
        int n = 0;
        for (const auto& l : logs) n += l.text == exact ? 1 : 0;
        return n;
    }

    // With the main-thread queue that start-up makes sure of.
    CloudServicesManager* MakeCloudManager()
    {
        Quorvex::Utils::DoOnMainThread::Instance()->Initial();
        return engine::GameObject::Create("CloudServicesManager")->AddComponent<CloudServicesManager>();
    }

    std::string dataDir;
    engine::LocalCloudSdk::Settings cloudSettings;
    engine::LocalCloudSdk* cloud = nullptr;
};
