// A 10 MB song file fetched over loopback from the content server, the way the game
// downloads: MB/s, and the process's peak memory (the whole file is held in memory once).
// Run: build/release/bench/download/download_bench
#include "engine/net/HttpRequest.h"
#include "engine/storage/File.h"
#include "tools/content-server/ContentServer.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <sys/resource.h>
#include <thread>

namespace {

constexpr std::size_t kSongBytes = 10u * 1024 * 1024;

std::string ServedFolder()
{
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "zestrolla-bench-download";
    std::filesystem::create_directories(dir);
    std::vector<std::uint8_t> bytes(kSongBytes);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>((i * 2654435761u) >> 13);
    engine::File::WriteAllBytes((dir / "big.mp3").string(), bytes);
    return dir.string();
}

double PeakMemoryMB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

void LoopbackDownload(benchmark::State& state)
{
    ContentServer server(ServedFolder());
    if (server.Bind(0) < 0) {
        state.SkipWithError("cannot listen on loopback");
        return;
    }
    std::thread serving([&server] { server.Serve(); });
    const double before = PeakMemoryMB();
    for (auto _ : state) {
        auto request = engine::HttpRequest::Get(server.baseUrl() + "big.mp3");
        while (!request->isDone())
            engine::HttpRequest::PollAll(5);
        if (!request->succeeded() || request->downloadedBytes() != kSongBytes)
            state.SkipWithError(("download failed: " + request->error()).c_str());
    }
    server.Stop();
    serving.join();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kSongBytes));
    state.counters["peak_MB"] = PeakMemoryMB();
    state.counters["peak_growth_MB"] = PeakMemoryMB() - before;
}

} // namespace

BENCHMARK(LoopbackDownload)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
