// Cost of advancing running tweens: one frame of 1,000 tweens (values, vectors,
// sequences), the game's own load (200 tweens and 100 sequences), and the cost of
// making and killing tweens. Time per iteration is nanoseconds per frame.
#include "engine/scene/Vector3.h"
#include "engine/tween/TweenManager.h"
#include <benchmark/benchmark.h>
#include <vector>

using namespace engine;

namespace {

constexpr float kFrame = 1.f / 60.f;

// The tweens keep raw pointers into these vectors, so they are sized once and must not be resized
// while a tween may still advance.
struct Targets {
    std::vector<float> floats;
    std::vector<Vector3> vectors;
    explicit Targets(int n) : floats(static_cast<std::size_t>(n)), vectors(static_cast<std::size_t>(n)) { }
};

void StartFloats(TweenManager& tweens, Targets& targets, int n)
{
    for (int i = 0; i < n; ++i) {
        float* v = &targets.floats[static_cast<std::size_t>(i)];
        // Lengths run from 10 to 16 seconds, so the tweens do not all turn round in the same
        // frame. The endless loops keep them running however many frames are timed.
        tweens.To([v] { return *v; }, [v](float x) { *v = x; }, 100.f, 10.f + static_cast<float>(i % 7))
            .SetLoops(-1, LoopType::Yoyo)
            .SetTarget(v, [] { return true; });
    }
}

void StartVectors(TweenManager& tweens, Targets& targets, int n)
{
    for (int i = 0; i < n; ++i) {
        Vector3* v = &targets.vectors[static_cast<std::size_t>(i)];
        // Every second tween snaps, so both paths are part of the measured cost.
        tweens.To([v] { return *v; }, [v](const Vector3& x) { *v = x; }, Vector3(10.f, 20.f, 30.f), 3.f)
            .SetLoops(-1)
            .SetSnapping(i % 2 == 0);
    }
}

void StartSequences(TweenManager& tweens, Targets& targets, int n)
{
    // Four steps each, like the popups and window animations of the game.
    for (int i = 0; i < n; ++i) {
        float* v = &targets.floats[static_cast<std::size_t>(i)];
        auto get = [v] { return *v; };
        auto set = [v](float x) { *v = x; };
        // One pass lasts 0.3 + 0.4 + 0.5 = 1.2 seconds, or about 72 frames at kFrame. Both tweens
        // drive the same float, one after the other.
        Sequence s = tweens.NewSequence();
        s.Append(tweens.To(get, set, 1.35f, 0.3f))
            .AppendCallback([] {})
            .Append(tweens.To(get, set, 1.f, 0.4f))
            .AppendInterval(0.5f)
            .SetLoops(-1);
    }
}

// Start is a template argument, so each kind of load gets its own instance of the same timed loop.
// Setting up stays outside that loop; only Advance is timed.
template <void (*Start)(TweenManager&, Targets&, int)> void BM_AdvanceFrame(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    TweenManager tweens;
    tweens.SetCapacity(n * 3, n);
    Targets targets(n);
    Start(tweens, targets, n);
    for (auto _ : state) {
        tweens.Advance(kFrame, kFrame);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["tweens"] = static_cast<double>(tweens.ActiveCount());
}

// What the game keeps running at once at most: 200 tweens and 100 four-step sequences.
void StartGameLoad(TweenManager& tweens, Targets& targets, int)
{
    // The counts are fixed, so the unnamed argument changes nothing here, but Targets must hold at
    // least 100 of each kind. The sequences use the same first 100 floats as the float tweens.
    StartFloats(tweens, targets, 100);
    StartVectors(tweens, targets, 100);
    StartSequences(tweens, targets, 100);
}

void BM_MakeAndKill(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    TweenManager tweens;
    tweens.SetCapacity(n, 0);
    Targets targets(n);
    for (auto _ : state) {
        StartFloats(tweens, targets, n);
        // Killing them inside the loop is half of what is measured, and it keeps the tweens of one
        // iteration from piling up on the next.
        tweens.KillAll();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

} // namespace

BENCHMARK(BM_AdvanceFrame<StartFloats>)->Name("AdvanceFloatTweens")->Arg(1000);
BENCHMARK(BM_AdvanceFrame<StartVectors>)->Name("AdvanceVector3Tweens")->Arg(1000);
BENCHMARK(BM_AdvanceFrame<StartSequences>)->Name("AdvanceSequences")->Arg(250)->Arg(1000);
// 300 is 200 tweens plus 100 sequences: it sizes the targets and makes the items per second count
// each of them once.
BENCHMARK(BM_AdvanceFrame<StartGameLoad>)->Name("AdvanceGameLoad200Tweens100Sequences")->Arg(300);
BENCHMARK(BM_MakeAndKill)->Arg(1000);

BENCHMARK_MAIN();
