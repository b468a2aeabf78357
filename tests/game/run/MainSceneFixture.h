#pragma once
#include "engine/scene/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Application.h"
#include "game/bot/AutoRun.h"
#include "game/scene/MainSceneBuilder.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ScratchDir.h"
#include <filesystem>
#include <string>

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
    std::string data;
};
