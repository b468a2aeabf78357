/*
 * Builds a stack scene in code and gives tests the moves to play it: start a run, lay plates, drop
 * or catch a piece. SetUp puts the global switches, clock, random seed and physics into a known
 * state, adds the components and then runs one frame, in which their starts connect table and
 * tower. Tests then call StartRun before they catch anything, and StartCoroutineOnTable when
 * sandwiches need places to go. Callbacks and the recording strategy write into plain counters and
 * lists here, which the tests read back.
 */
#pragma once
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Random.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/art/GameArt.h"
#include "game/core/GP.h"
#include "game/core/UpdateManager.h"
#include "game/entities/ArrivalLog.h"
#include "game/entities/EatFood.h"
#include "game/entities/EntityPrefabs.h"
#include "game/entities/Food.h"
#include "game/entities/PlayerController.h"
#include "game/entities/TableController.h"
#include "game/entities/TowerController.h"
#include "game/play/ScoreController.h"
#include "game/run/MainLogic.h"
#include "game/screens/GUIResultWindow.h"
#include "game/screens/Helper.h"
#include "game/spawn/SpawnerController.h"
#include "support/EngineFixture.h"
#include "tests/game/PopupTemplate.h"
#include <algorithm>
#include <string>
#include <vector>

// A small play scene: dispatcher, game controller, theme, tower, table with six plate
// places far behind the play plane, the player, and a holder for falling pieces.
// The score controller (with its popups), the spawner with a strategy that records the
// stack moves it is asked for, and the result window stand around the stack.
class StackFixture : public EngineFixture {
protected:
    using V3 = engine::Vector3;

    // Spawns nothing by itself, so the only falling pieces are those a test drops. It writes into
    // the fixture through a reference, so it must not be called once the fixture is gone.
    struct RecordingStrategy : SpawnerStrategy {
        explicit RecordingStrategy(StackFixture& f) : fixture(f) { }
        void DoOnUpdate() override { }
        void Resets() override { }
        void Setup() override { }
        float GetTimeOffSetByIndex(int) override { return 0.f; }
        void DebugCall() override { }
        // Stays empty: pieces made by Drop are not entered here.
        std::vector<engine::Ref<BaseEntity>>& GetListEntity() override { return entities; }
        void ClearFlyFood() override { }
        int GetCountBits() override { return 0; }
        void StopCoroWaitMoveSandwiches() override { ++fixture.stopWaits; }
        void MoveSandwiches(int needFood) override { fixture.sandwichMoves.push_back(needFood); }
        StackFixture& fixture;
        std::vector<engine::Ref<BaseEntity>> entities;
    };

    void SetUp() override
    {
        EngineFixture::SetUp();
        GameArt::Register(); // the models and pictures the scene would have
        // A static switch outlives a test, so it is cleared here and again in TearDown.
        GP::testOneSanswich = false;
        ArrivalLog::Clear();
        ArrivalLog::SetClock([] { return engine::Time::timeAsDouble(); });
        // A fixed seed makes the random draws repeat from run to run.
        engine::Random::InitState(7);
        // Back to the defaults first, then the content file on top, so settings from an earlier
        // test do not carry over.
        engine::Physics::ResetSettings();
        engine::Physics::LoadSettingsFile(std::string(ZS_CONTENT_DIR) + "/physics.json");

        engine::GameObject* frame = engine::GameObject::Create("Frame");
        frame->AddComponent<UpdateManager>();
        game = frame->AddComponent<MainLogic>();
        helper = frame->AddComponent<Helper>();
        helper->currentFoodInfoInTypeTheme = Theme(10);
        for (AllTypeEntity k : {AllTypeEntity::sndwBread, AllTypeEntity::sndwCheese, AllTypeEntity::fork})
            helper->listAllView.push_back(View(k, 1.f));
        tower = frame->AddComponent<TowerController>();
        player = frame->AddComponent<PlayerController>();
        BuildAround(frame);
        BuildTable();
        entities = engine::GameObject::Create("Entities")->transform();
        // Everything has to be in place before this frame, because the starts look for the table's
        // templates, points and parents set above.
        Frames(1); // starts: the table lays its pile and hands the top plate to the tower
    }
    void TearDown() override
    {
        // The clock reads engine time, so it is taken away before the engine is torn down.
        ArrivalLog::SetClock(nullptr);
        EngineFixture::TearDown();
        engine::Physics::ResetSettings();
        GP::testOneSanswich = false;
    }

    // Only the piece height varies between tests. It is a whole number, and halving it drops the
    // fraction: 9 gives a sink of 4 per piece.
    static FoodInfoInTypeTheme Theme(int heightFood)
    {
        FoodInfoInTypeTheme t;
        t.downTypeEntity = AllTypeEntity::sndwBread;
        t.UpTypeEntity = AllTypeEntity::sndwBread;
        t.midlleListTypeEntity = {AllTypeEntity::sndwCheese, AllTypeEntity::sndwSalad, AllTypeEntity::sndwTomato};
        t.heightFood = heightFood;
        t.deltaXMax = 8;
        return t;
    }
    static ViewBlock View(AllTypeEntity kind, float scale)
    {
        ViewBlock v;
        v.typeEntity = kind;
        v.scaleInView = scale;
        // A name and a builder: the builder scales the root it is given and hangs the mesh below
        // it, so the view's own scale stays separate.
        v.viewEntity = {
            "model", [](engine::GameObject& root) {
                root.transform()->SetLocalScale({2.f, 2.f, 2.f});
                engine::GameObject::Create("mesh", root.transform())->AddComponent<engine::MeshRenderer>("plate");
            }};
        return v;
    }

    void BuildTable()
    {
        engine::GameObject* root = engine::GameObject::Create("Table");
        table = root->AddComponent<TableController>();
        table->plateTemplate = EntityPrefabs::PlateTemplate();
        table->table = root->transform();
        table->parentPointOnTable = engine::GameObject::Create("points", root->transform())->transform();
        for (int i = 0; i < 6; ++i) {
            auto* marker = engine::GameObject::Create("point" + std::to_string(i), table->parentPointOnTable);
            // The six markers run from x -100, z 300 to x 100, z 400, so no two places share an x
            // or a z and a plate on the wrong place is noticed.
            marker->transform()->SetPosition(
                {-100.f + 40.f * static_cast<float>(i), -300.f, 300.f + 20.f * static_cast<float>(i)});
        }
        table->parentForPlates = engine::GameObject::Create("plates", root->transform())->transform();
        table->parentForEntity = engine::GameObject::Create("PlayArea")->transform();
    }

    void BuildAround(engine::GameObject* frame)
    {
        score = frame->AddComponent<ScoreController>();
        // The popup helpers below read this pool, so it has to be set before any score is shown.
        score->poolScore = MakePopupPool();
        score->actionOnScore.Add(this, "scores", [this](bool caught) { scores.push_back(caught); });
        frame->AddComponent<GUIResultWindow>()->actionOnFinalData.Add(this, "results", [this] { ++results; });
        spawner = frame->AddComponent<SpawnerController>();
        // The spawner owns the strategy; the fixture sees its calls only through stopWaits and
        // sandwichMoves.
        spawner->spawnerStrategy = std::make_unique<RecordingStrategy>(*this);
    }
    // The floating texts shown so far, oldest first.
    std::vector<std::string> Popups() const
    {
        std::vector<std::string> shown;
        for (int i = 0; i < score->poolScore->Spawned(); ++i)
            shown.push_back(score->poolScore->GetSpawned(i)->GetComponent<MultiScore>()->text->text());
        return shown;
    }
    int Shown(const std::string& words) const
    {
        // Counts whole texts only: "GOOD" does not match a longer text that contains it.
        auto shown = Popups();
        return static_cast<int>(std::count(shown.begin(), shown.end(), words));
    }
    MultiScore* LastPopup() const
    {
        // Needs at least one popup; with none the index would be -1.
        return score->poolScore->GetSpawned(score->poolScore->Spawned() - 1)->GetComponent<MultiScore>();
    }

    // The run's start: the plate slides to its place and starts following the finger.
    void StartRun()
    {
        game->isPlayGame = true;
        tower->StartFromController();
        // At 60 frames a second this is about 0.58 s, enough for the slide to end and the plate to
        // be enabled.
        Frames(35);
    }
    // Read anew on each call, since the tower's plate changes with a reset; null while the tower
    // has none.
    Plate* plate() const { return tower->plate.get(); }
    // The table lays one plate per planned sandwich once the plate move is over.
    void StartCoroutineOnTable(int sandwiches)
    {
        table->StartCoroutine(table->IEnumGenerationPlatesForSandwiches(sandwiches));
        // The coroutine first waits for the plate move: after 10 frames the old pile is still
        // there, after 35 the new plates lie.
        Frames(35);
    }

    Food* Drop(AllTypeEntity kind, V3 localPos, float speed = 200.f)
    {
        engine::GameObject* go = engine::Instantiate(EntityPrefabs::Entity(), entities);
        auto* food = go->GetComponent<Food>();
        food->SetTypeEntity(kind);
        go->SetName("piece" + std::to_string(++dropped));
        // Local to the holder, yet Catch passes world coordinates, so the holder must stay
        // unmoved, unturned and unscaled.
        go->transform()->SetLocalPosition(localPos);
        food->speedFalling = speed;
        return food;
    }
    // A piece caught in the usual way: dropped above the stack's top.
    Food* Catch(float dx = 0.f)
    {
        // The top is the plate itself while the stack is empty, so the first catch works like the
        // later ones.
        float top = tower->GetLastEntityOnTower()->transform()->position().y;
        Food* f = Drop(AllTypeEntity::sndwCheese, {plate()->transform()->position().x + dx, top + 40.f, 0.f}, 300.f);
        // 40 units at 300 a second take about 8 frames; the limit of 120 only ends the wait for a
        // piece that misses. Touching is not yet joining, so a test that needs the piece in the
        // stack checks iOnTower too.
        RunUntil([&] { return f->iTouchedTower; }, 120);
        return f;
    }

    // Plain pointers into the scene: the objects own these components, and the fixture never
    // deletes them.
    MainLogic* game = nullptr;
    Helper* helper = nullptr;
    TowerController* tower = nullptr;
    TableController* table = nullptr;
    PlayerController* player = nullptr;
    ScoreController* score = nullptr;
    SpawnerController* spawner = nullptr;
    engine::Transform* entities = nullptr;
    // One entry per score event, true for a caught piece, in the order they came.
    std::vector<bool> scores;
    std::vector<int> sandwichMoves;
    int stopWaits = 0;
    int results = 0;
    // Numbers the pieces, so each one dropped in a test has its own name.
    int dropped = 0;
};
