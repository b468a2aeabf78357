// Cost of the physics in a busy run: 30 pieces falling as triggers, the tower plate's
// three colliders, 16 table plates with three colliders each far behind the play plane,
// and one side cast per falling piece per frame.
#include "engine/Engine.h"
#include "engine/log/Debug.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include <benchmark/benchmark.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Gives the collider its size through the scale of its own child object, so boxes of different
// sizes can hang under one parent without affecting each other.
BoxCollider* Box(const char* name, Transform* parent, Vector3 localPos, Vector3 scale, int layer)
{
    GameObject* go = GameObject::Create(name, parent);
    go->SetLayer(layer);
    go->transform()->SetLocalPosition(localPos);
    go->transform()->SetLocalScale(scale);
    auto* box = go->AddComponent<BoxCollider>();
    box->isTrigger = true;
    return box;
}

// The three boxes are children of the plate, so moving or tilting the plate carries them along.
// They sit on layer 9, which the side casts look for.
GameObject* PlateAt(Vector3 pos)
{
    GameObject* plate = GameObject::Create("Plate");
    plate->transform()->SetPosition(pos);
    plate->transform()->SetEulerAngles({-9.f, 0.f, 0.f});
    plate->AddComponent<Rigidbody>()->isKinematic = true;
    Box("colliderPlate", plate->transform(), {}, {56.f, 60.f, 56.f}, 9);
    Box("inclinedCollider", plate->transform(), {0.f, 32.f, 0.f}, {48.f, 4.f, 48.f}, 9);
    Box("hardPlateCollider", plate->transform(), {}, {80.f, 4.f, 80.f}, 9);
    return plate;
}

void BM_BusyRunPhysicsFrame(benchmark::State& state)
{
    Debug::SetEchoToStderr(false);
    Engine engine;
    Physics::LoadSettingsFile(std::string(ZS_CONTENT_DIR) + "/physics.json");
    GameObject* tower = PlateAt({0.f, -240.f, 0.f});
    // The plates run from x -150 to 150 and from z 400 to 550, while the tower and the pieces stay
    // at z 0.
    for (int i = 0; i < 16; ++i)
        PlateAt({-150.f + 20.f * static_cast<float>(i), -300.f, 400.f + 10.f * static_cast<float>(i)});
    std::vector<Transform*> pieces;
    for (int i = 0; i < 30; ++i) {
        GameObject* root = GameObject::Create("piece");
        root->SetLayer(8);
        Box("collider", root->transform(), {}, {46.56f, 5.9f, 46.56f}, 8);
        // The second box is switched off, leaving one active collider per falling piece.
        Box("colliderFork", root->transform(), {0.f, -19.f, 0.f}, {14.f, 8.f, 14.f}, 8)->gameObject()->SetActive(false);
        root->transform()->SetPosition(
            {-70.f + 5.f * static_cast<float>(i), 300.f - 15.f * static_cast<float>(i), 0.f});
        pieces.push_back(root->transform());
    }
    float t = 0.f;
    for (auto _ : state) {
        t += 1.f / 60.f;
        // The tower sways 30 units each way; a full swing takes about 6.28 s, or 377 frames.
        tower->transform()->SetPosition({30.f * std::sin(t), -240.f, 0.f});
        for (Transform* p : pieces) {
            Vector3 pos = p->position() + Vector3::down() * 4.f;
            // Pieces are recycled to keep their number constant: one at -400 drops to -404 and
            // re-enters at 296. A lap is 700 / 4 = 175 frames.
            if (pos.y < -400.f) pos.y += 700.f;
            p->SetPosition(pos);
            // The cast starts 300 units to the right of the piece and ends 200 to its left. The
            // mask selects layer 9 alone, so the pieces on layer 8 are not hit.
            auto hit = Physics::BoxCast(pos + Vector3::right() * 300.f, Vector3::one(), Vector3::left(), 500.f, 1 << 9);
            benchmark::DoNotOptimize(hit);
        }
        engine.Tick(1.f / 60.f);
    }
    // The loaded settings are not tied to the local engine, so they are put back for whatever runs
    // next in this process.
    Physics::ResetSettings();
}
BENCHMARK(BM_BusyRunPhysicsFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
