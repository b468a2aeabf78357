// Cost of one engine frame with 1,000 per-frame subscribers, 200 running tweens
// and 100 looping sequences. Reports nanoseconds per frame.
#include "engine/Engine.h"
#include "engine/log/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/UpdateManager.h"
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {
struct Subscriber {
    float value = 0.f;
    void Tick() { value += 1.f; }
};

void BM_BusyFrame(benchmark::State& state)
{
    engine::Debug::SetEchoToStderr(false);
    auto eng = std::make_unique<engine::Engine>();
    engine::GameObject::Create("UpdateManager")->AddComponent<UpdateManager>();
    // Sized once and never grown, because the update slot is given the address of each element.
    std::vector<Subscriber> subs(1000);
    for (auto& s : subs) UpdateManager::UpdateThis[FrameSlot::fallingFood].Add(&s, &Subscriber::Tick);
    // The 200 moves plus two tweens in each of the 100 sequences make 400 tweens.
    engine::Tweens::SetCapacity(400, 200);
    std::vector<engine::GameObject*> movers;
    for (int i = 0; i < 200; ++i) {
        auto* go = engine::GameObject::Create("mover");
        // At 1/60 s per frame this duration lasts 60 million frames, so the moves stay in progress
        // while the frames are measured.
        engine::DOMove(go->transform(), {100.f, 50.f, 0.f}, 1e6f);
        movers.push_back(go);
    }
    for (int i = 0; i < 100; ++i) {
        auto* go = engine::GameObject::Create("seq");
        // The joined y move runs alongside the x move, so one loop takes 0.5 + 0.1 = 0.6 s, or 36
        // frames, before the callback fires and it starts over.
        engine::Tweens::NewSequence()
            .Append(engine::DOLocalMoveX(go->transform(), 10.f, 0.5f))
            .Join(engine::DOLocalMoveY(go->transform(), 5.f, 0.25f))
            .AppendInterval(0.1f)
            .AppendCallback([] {})
            .SetLoops(-1);
    }
    // One frame runs outside the timed loop, so work done only on the first tick is not counted.
    eng->Tick(1.f / 60.f);
    for (auto _ : state) eng->Tick(1.f / 60.f);
    state.counters["ns_per_frame"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // The slot is static and outlives this function, while the subscribers do not; left in place,
    // their pointers would dangle when the benchmark is run again.
    for (auto& s : subs) UpdateManager::UpdateThis[FrameSlot::fallingFood].Remove(&s, &Subscriber::Tick);
    benchmark::DoNotOptimize(subs.front().value);
}
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
