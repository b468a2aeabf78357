// The game logic's cost per frame in a busy one-tower run of the main scene: a 60-piece tower
// swaying under the finger, 30 pieces in the air, 16 sandwiches on the table, miss popups
// running, the song playing. Times Engine::Tick (with the scripted finger and the top-up of
// falling pieces, which a spawner does anyway). Target: under 50 us per frame in release.
// Under `valgrind --tool=callgrind` only the timed frames are counted (one profile part per
// repetition, "frames"): instruction counts are a steadier yardstick than times on a shared machine.
#include "bench/runframe/BusyRun.h"
#include <benchmark/benchmark.h>
#include <memory>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

namespace {
void BM_BusyRunFrame(benchmark::State& state)
{
    auto run = std::make_unique<BusyRun>(BusyRun::Shape{});
    double tower = 0.0, falling = 0.0;
    CALLGRIND_ZERO_STATS;
    for (auto _ : state) {
        run->Frame();
        tower += run->towerPieces();
        falling += run->fallingPieces();
    }
    CALLGRIND_DUMP_STATS_AT("frames");
    const auto frames = static_cast<double>(state.iterations());
    state.counters["tower"] = tower / frames;
    state.counters["falling"] = falling / frames;
    state.counters["air_at_end"] = run->piecesInAir();
    state.counters["table"] = run->tableSandwiches();
    state.counters["popups_per_s"] = run->popupsShown() / (frames / 60.0);
    state.counters["still_playing"] = run->playing() ? 1 : 0;
}
// Ten seconds of play per repetition, each from a fresh scene: the stack grows a little as the
// song's own notes land on it, so the counters give the average tower and air.
BENCHMARK(BM_BusyRunFrame)->Unit(benchmark::kMicrosecond)->Iterations(600)->Repetitions(5);
} // namespace

BENCHMARK_MAIN();
