// A whole song played headless by the bot through AutoRun, from the menu to the result window,
// at 60 frames per second: the wall time of AutoRun::Play (the song's clip is decoded in it;
// the scene is built before the clock starts). The longest song of the catalogue is used and the
// time is also given per three minutes of game time. Target: a 3-minute song in under 1 s.
#include "bench/runframe/BenchScene.h"
#include "game/bot/AutoRun.h"
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <stdexcept>

namespace {
constexpr const char* kLongestSong = "song15_picnic_bounce";

void BM_WholeSong(benchmark::State& state)
{
    RunReport report;
    double wall = 0.0;
    for (auto _ : state) {
        auto scene = std::make_unique<BenchScene>(kLongestSong);
        AutoRun::Options options;
        options.song = kLongestSong;
        auto start = std::chrono::steady_clock::now();
        report = AutoRun(options).Play();
        std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        if (!report.finished) throw std::runtime_error("the run did not finish: " + report.error);
        state.SetIterationTime(took.count());
        wall += took.count();
    }
    wall /= static_cast<double>(state.iterations());
    state.counters["sim_s"] = report.sim_seconds;
    state.counters["frames"] = report.frames;
    state.counters["caught"] = report.caught;
    state.counters["wall_s_per_3min"] = wall * 180.0 / report.sim_seconds;
    state.counters["us_per_frame"] = wall * 1e6 / report.frames;
}
BENCHMARK(BM_WholeSong)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(3);
} // namespace

BENCHMARK_MAIN();
