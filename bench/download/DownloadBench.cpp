// A 10 MB song file fetched over loopback from the content server, the way the game
// downloads: MB/s, and the process's peak memory (the whole file is held in memory once).
// Run: build/release/bench/download/download_bench
#include "engine/net/HttpRequest.h"
#include "engine/storage/File.h"
#include "tools/content-server/ContentServer.h"

#include <benchmark/benchmark.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr std::size_t kSongBytes = 10u * 1024 * 1024;

std::string ServedFolder()
{
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "zestrolla-bench-download";
    std::filesystem::create_directories(dir);
    std::vector<std::uint8_t> bytes(kSongBytes);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>((i * 2654435761u) >> 13);
    engine::File::WriteAllBytes((dir / "big.mp3").string(), bytes);
    return dir.string();
}

// The resident high-water mark of this (the downloading) process.
double PeakMemoryMB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0; // kB
    }
    return 0.0;
}

// The server runs in a child process of its own, so the memory figures are the
// downloading side's alone. Returns the child and the port it listens on.
std::pair<pid_t, int> StartServerProcess()
{
    int fds[2];
    if (::pipe(fds) != 0) return {-1, -1};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        ContentServer server(ServedFolder());
        const int port = server.Bind(0);
        if (::write(fds[1], &port, sizeof port) != sizeof port) ::_exit(1);
        server.Serve(); // until the parent ends it
        ::_exit(0);
    }
    ::close(fds[1]);
    int port = -1;
    if (child < 0 || ::read(fds[0], &port, sizeof port) != sizeof port) port = -1;
    ::close(fds[0]);
    return {child, port};
}

void LoopbackDownload(benchmark::State& state)
{
    const auto [server, port] = StartServerProcess();
    if (port <= 0) {
        state.SkipWithError("cannot start the content server");
        return;
    }
    const std::string url = "http://127.0.0.1:" + std::to_string(port) + ContentServer::kFolderPath + "big.mp3";
    for (auto _ : state) {
        auto request = engine::HttpRequest::Get(url);
        while (!request->isDone()) engine::HttpRequest::PollAll(5);
        if (!request->succeeded() || request->downloadedBytes() != kSongBytes)
            state.SkipWithError(("download failed: " + request->error()).c_str());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kSongBytes));
    state.counters["peak_MB"] = PeakMemoryMB();
    ::kill(server, SIGKILL);
    ::waitpid(server, nullptr, 0);
}

} // namespace

BENCHMARK(LoopbackDownload)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
