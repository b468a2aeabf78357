/*
 * Builds a small scene in code and steps it frame by frame for the spawn tests. A test lays down
 * its notes with Song, hands them to the spawner and starts the clip with StartRun, then moves
 * time on with Run or RunUntilDone. After each tick, Collect copies the new entries of the
 * strategy's live list into spawned, so checks can still read a piece's first state once it has
 * moved or gone. Some tests call TearDown and SetUp in mid-test to get a fresh scene for their
 * next case.
 */
#pragma once
#include "engine/audio/AudioListener.h"
#include "engine/audio/HeadlessAudioDevice.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Random.h"
#include "game/art/GameArt.h"
#include "game/core/GP.h"
#include "game/core/UpdateManager.h"
#include "game/entities/ArrivalLog.h"
#include "game/entities/EntityPrefabs.h"
#include "game/entities/Food.h"
#include "game/entities/PlayerController.h"
#include "game/music/SoundController.h"
#include "game/run/MainLogic.h"
#include "game/screens/Helper.h"
#include "game/spawn/SpawnerController.h"
#include "game/spawn/SpawnerLotOfSandwiches.h"
#include "game/spawn/SpawnerOneTower.h"
#include "support/EngineFixture.h"
#include <algorithm>
#include <vector>

// A run without a stack: the game controller, the theme, the song's timing and its
// audio on the headless device, a main camera and the spawner with the real entity
// template. Pieces fall past the plate level and are removed at the bottom.
class SpawnFixture : public EngineFixture {
protected:
    using V3 = engine::Vector3;

    void SetUp() override
    {
        EngineFixture::SetUp();
        GameArt::Register(); // the models and pictures the scene would have
        GP::testOneSanswich = false;
        ArrivalLog::Clear();
        ArrivalLog::SetClock(nullptr);
        // The fixed seed makes the random picks repeat from run to run, so checks on fork counts
        // do not pass or fail by luck.
        engine::Random::InitState(21);
        engine::Screen::SetSize(540, 960);
        engine::Physics::ResetSettings();
        engine::Physics::LoadSettingsFile(std::string(ZS_CONTENT_DIR) + "/physics.json");
        ASSERT_TRUE(engine::AudioListener::Use(std::make_shared<engine::HeadlessAudioDevice>()));
        UpdateManager::UpdateThis.Clear();

        auto* cam = engine::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0.f, 0.f, -550.f});
        cam->AddComponent<engine::Camera>()->SetFieldOfView(44.f);

        auto* frame = engine::GameObject::Create("Frame");
        frame->AddComponent<UpdateManager>();
        game = frame->AddComponent<MainLogic>();
        helper = frame->AddComponent<Helper>();
        helper->currentFoodInfoInTypeTheme = Theme();
        player = frame->AddComponent<PlayerController>();
        sound = engine::GameObject::Create("Sound")->AddComponent<SoundController>();
        entities = engine::GameObject::Create("Entities")->transform();
        auto* spawnGo = engine::GameObject::Create("Spawner");
        spawner = spawnGo->AddComponent<SpawnerController>();
        spawner->baseEntityTemplate = EntityPrefabs::Entity();
        spawner->parentEntity = entities;
        Frames(1);
    }
    void TearDown() override
    {
        // The base goes first, so the audio listener is still in place while it takes its part
        // down.
        EngineFixture::TearDown();
        engine::AudioListener::Shutdown();
        engine::Physics::ResetSettings();
        // This switch is static and outlives the fixture; a test that turned it on would otherwise
        // change the tests after it.
        GP::testOneSanswich = false;
    }

    static FoodInfoInTypeTheme Theme()
    {
        FoodInfoInTypeTheme t;
        t.downTypeEntity = AllTypeEntity::sndwBread;
        t.UpTypeEntity = AllTypeEntity::sndwCheese;
        t.midlleListTypeEntity = {AllTypeEntity::sndwSalad, AllTypeEntity::sndwTomato, AllTypeEntity::sndwOnion};
        t.heightFood = 8;
        t.angelMinMax = {200.f, 160.f};
        return t;
    }
    // Notes at the given times; the song lasts a little longer than its last note.
    void Song(const std::vector<float>& times)
    {
        InfoOneTrack r;
        r.nameTrack = "song";
        r.countBit = static_cast<int>(times.size());
        for (size_t i = 0; i < times.size(); ++i) {
            // The first gap runs from the song's start. A first note at 0 s gets 0.5 instead, so
            // that minDelta is not pulled down to zero: times 0, 0.4, 1.1 give gaps 0.5, 0.4, 0.7.
            float gap = i == 0 ? (times[0] == 0.f ? 0.5f : times[0]) : times[i] - times[i - 1];
            r.listDeltaTimeAppearFromLibraryQuorvex.push_back(gap);
            r.listTimeAppearFromLibraryQuorvex.push_back(times[i]);
        }
        auto [lo, hi] = std::minmax_element(r.listDeltaTimeAppearFromLibraryQuorvex.begin(),
                                            r.listDeltaTimeAppearFromLibraryQuorvex.end());
        r.minDelta = *lo;
        r.maxDelta = *hi;
        sound->configTracks.listInfoOneTrack = {r};
        sound->currentNameTracks = "song";
        // Five seconds are left after the last note for its piece to land: a last note at 4.2 s
        // makes a clip of 9.2 s.
        float length = times.empty() ? 5.f : times.back() + 5.f;
        sound->audioSource->SetClip(engine::AudioClip::Create("song", static_cast<int>(length * 44100), 2, 44100));
    }
    // `count` notes `gap` apart from `first` on.
    static std::vector<float> Even(int count, float first, float gap)
    {
        std::vector<float> t;
        for (int i = 0; i < count; ++i) t.push_back(first + gap * static_cast<float>(i));
        return t;
    }
    // The run start of the menu, then the first touch: the song plays from its start.
    void StartRun(TypeGame type = TypeGame::lotOfSandwiches)
    {
        // Notes and rule switches such as leadInForEarlyNotes must be set before this call,
        // because the plan, the note count and the maximum score are worked out in it; tests read
        // them right after it returns.
        game->SetNewTypeGame(type);
        game->isHardStopGame = false;
        game->isPlayGame = true;
        spawner->StartFromController();
        // Both are reset together: seen_ is a position in the strategy's list, and a value kept
        // from an earlier run would make Collect pass over the first pieces of this one.
        spawned.clear();
        seen_ = 0;
        sound->audioSource->Play();
    }
    // Null when the current strategy is of another type, so S has to match the type given to
    // StartRun.
    template <typename S> S* Strategy() const { return dynamic_cast<S*>(spawner->spawnerStrategy.get()); }
    std::vector<BaseEntity*> Alive(bool forks) const
    {
        std::vector<BaseEntity*> out;
        for (auto& e : spawner->spawnerStrategy->GetListEntity())
            if (e && e->isFork() == forks) out.push_back(e.get());
        return out;
    }
    std::vector<int> SpawnedNotes(bool forks = false) const
    {
        std::vector<int> out;
        for (auto& e : spawner->spawnerStrategy->GetListEntity())
            if (e && e->isFork() == forks) out.push_back(e->indexInBit);
        return out;
    }

    // What each new entity looked like in the frame it was spawned.
    struct Spawned {
        int note;
        AllTypeEntity kind;
        V3 position;
        float timeSpawn;
        bool closes;
        int countNeedScore;
        engine::Ref<BaseEntity> entity;
    };
    void Collect()
    {
        auto& list = spawner->spawnerStrategy->GetListEntity();
        // Only entries added since the last call are read. If a reset emptied the list, the loop
        // does nothing and seen_ drops to 0 below, while the records already in spawned stay.
        for (size_t i = seen_; i < list.size(); ++i) {
            BaseEntity* e = list[i].get();
            if (e)
                spawned.push_back({e->indexInBit, e->typeEntity, e->transform()->localPosition(), e->timeSpawn,
                                   e->entityForEndSandwich, e->countNeedScore, list[i]});
        }
        seen_ = list.size();
    }
    void Run(int frames, float dt = 1.f / 60.f)
    {
        for (int i = 0; i < frames; ++i) {
            // Collecting after every single tick, not once at the end, is what makes position and
            // timeSpawn those of the spawn frame.
            engine->Tick(dt);
            Collect();
        }
    }
    template <typename F> bool RunUntilDone(F done, int maxFrames, float dt = 1.f / 60.f)
    {
        // The condition is tested before each frame, so no time passes if it already holds. It is
        // asked once more for the result and must therefore give the same answer twice. At the
        // default step, 60 frames are one second.
        for (int i = 0; i < maxFrames && !done(); ++i) Run(1, dt);
        return done();
    }
    std::vector<Spawned> Food() const
    {
        // Taken from the records and not from the live list, so pieces that have landed or been
        // removed are still included, in spawn order.
        std::vector<Spawned> out;
        for (const auto& s : spawned)
            if (s.kind != AllTypeEntity::fork) out.push_back(s);
        return out;
    }
    std::vector<Spawned> spawned;
    size_t seen_ = 0;

    // Borrowed from the scene and replaced by each SetUp; a pointer copied from here must be
    // fetched again after a mid-test TearDown.
    MainLogic* game = nullptr;
    Helper* helper = nullptr;
    PlayerController* player = nullptr;
    SoundController* sound = nullptr;
    SpawnerController* spawner = nullptr;
    engine::Transform* entities = nullptr;
};
