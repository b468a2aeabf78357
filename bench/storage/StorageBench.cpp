// 10,000 single preference writes, each its own committed transaction on a real file
// (the goal: under 1 s on 2 cores). Run: build/release/bench/storage/storage_bench
#include "engine/storage/Application.h"
#include "engine/storage/PlayerPrefs.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Empties the folder on every call, so each run of a benchmark starts without the keys of the one
// before. An unset or empty ZS_BENCH_TMP falls back to the system's temporary directory.
std::string BenchFolder(const char* name)
{
    const char* root = std::getenv("ZS_BENCH_TMP");
    const std::filesystem::path dir =
        std::filesystem::path(root && *root ? root : std::filesystem::temp_directory_path().string()) /
        (std::string("zestrolla-bench-") + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

void PrefsSingleWrites(benchmark::State& state)
{
    const int writes = static_cast<int>(state.range(0));
    engine::Application::SetPersistentDataPath(BenchFolder("prefs"));
    engine::PlayerPrefs::SetInt("warm-up", 0); // opening the file is not what is measured
    int round = 0;
    for (auto _ : state) {
        // With 10,000 writes the 500 keys are each written 20 times a round, so most writes
        // replace a value. Adding the round makes the value at the same i differ from one round to
        // the next.
        for (int i = 0; i < writes; ++i) engine::PlayerPrefs::SetInt("key" + std::to_string(i % 500), i + round);
        ++round;
    }
    state.SetItemsProcessed(state.iterations() * writes);
    engine::PlayerPrefs::Close();
}

void PrefsReads(benchmark::State& state)
{
    engine::Application::SetPersistentDataPath(BenchFolder("reads"));
    // Filled before the timed loop, so every read below finds its key; i++ % 500 walks them in
    // order and starts over.
    for (int i = 0; i < 500; ++i) engine::PlayerPrefs::SetInt("key" + std::to_string(i), i);
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(engine::PlayerPrefs::GetInt("key" + std::to_string(i++ % 500)));
    state.SetItemsProcessed(state.iterations());
    engine::PlayerPrefs::Close();
}

} // namespace

BENCHMARK(PrefsSingleWrites)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PrefsReads)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
