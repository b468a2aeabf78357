#pragma once
#include "engine/scene/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdk/MediationSdk.h"
#include "engine/storage/Application.h"
#include "game/bot/AutoRun.h"
#include "game/entities/BaseEntity.h"
#include "game/scene/MainSceneBuilder.h"
#include "game/spawn/SpawnerController.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ScratchDir.h"
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// The real main scene, built as the game builds it, with the built songs and a data
// folder of its own; the bot plays through the same input a finger gives.
class MainSceneFixture : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        data = zs_test::ScratchDir();
        engine::Application::SetPersistentDataPath(data);
        engine::Application::SetHeadless(true);
    }
    void TearDown() override
    {
        EngineFixture::TearDown();
        // The ad network outlives the engine: the next test starts with a fresh one, as a new
        // launch does, instead of one holding the last run's ads, pending answers and draws.
        engine::MediationSdk::Uninstall();
        std::filesystem::remove_all(data);
    }
    static bool SongBuilt(const std::string& id)
    {
        return std::filesystem::exists(std::filesystem::path(engine::Application::generatedContentPath()) /
                                       "TrackInBuild" / (id + ".mp3"));
    }
    // As a headless launch does: the seed first, then the scene.
    static void LoadMainScene(uint64_t seed = 1)
    {
        engine::Random::InitState(seed);
        MainSceneBuilder::Register();
        engine::SceneManager::LoadScene(MainSceneBuilder::kSceneName);
    }
    static AutoRun::Options Song(const std::string& id, float skill = 1.f, int runs = 1)
    {
        AutoRun::Options options;
        options.song = id;
        options.skill = skill;
        options.runs = runs;
        return options;
    }
    // Plays the song with the bot until `ready` holds after a frame; the bot then lets go
    // and the run stays as that frame left it. False if the song ended first.
    bool PlayUntil(const std::string& id, const std::function<bool()>& ready)
    {
        AutoRun::Options options = Song(id);
        bool reached = false;
        options.frame = [&]() -> float {
            engine->Tick(1.f / 60.f);
            reached = reached || ready();
            return reached ? static_cast<float>(options.maxSeconds) : 1.f / 60.f;
        };
        AutoRun(options).Play();
        return reached;
    }
    // The run's pieces still in the air.
    static std::vector<BaseEntity*> InTheAir()
    {
        std::vector<BaseEntity*> falling;
        if (SpawnerStrategy* strategy = SpawnerController::Strategy())
            for (const auto& e : strategy->GetListEntity())
                if (e && e->gameObject()->activeInHierarchy() && !e->iOnTower && !e->iTouchedTower)
                    falling.push_back(e.get());
        return falling;
    }
    std::string data;
};
