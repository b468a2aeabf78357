/*
 * Downloads one song by running the game's own download coroutine in a headless engine and ticking
 * frames until its callback reports a result. Meanwhile the log is captured, and the latest line
 * above Info level serves as the reason if the download fails. The path goes to stdout and
 * problems to stderr, so a script can read the path by itself.
 */
#include "app/DownloadCommand.h"
#include "app/Folders.h"
#include "app/SessionEnd.h"

#include "engine/Engine.h"
#include "engine/log/Debug.h"
#include "engine/net/HttpRequest.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Application.h"
#include "engine/storage/SafeFileName.h"
#include "game/progress/DownloadController.h"

#include <cstdio>
#include <optional>

namespace {

// The id is checked before any folder is applied, because it later becomes part of a file name.
bool Configure(const CommandLine& cmd)
{
    if (!engine::SafeFileName::IsValid(cmd.download)) {
        std::fprintf(stderr, "zestrolla: \"%s\" is not a song id (letters, digits, _ - . only)\n",
                     cmd.download.c_str());
        return false;
    }
    if (!ApplyFolders(cmd)) return false;
    engine::Application::SetHeadless(true);
    return true;
}

} // namespace

int RunDownload(const CommandLine& cmd)
{
    if (!Configure(cmd)) return 2;
    std::string lastProblem = "unknown reason";
    engine::Debug::SetEchoToStderr(false); // the outcome is said once, below
    // The capture refers to a local string, so it has to be removed before this function returns.
    engine::Debug::SetCapture([&lastProblem](engine::LogLevel level, const std::string& line) {
        if (level != engine::LogLevel::Info) lastProblem = line;
    });

    engine::Engine frames;
    auto* host = engine::GameObject::Create("DownloadController")->AddComponent<DownloadController>();
    // Empty while the transfer runs; then true or false from the callback.
    std::optional<bool> finished;
    host->StartCoroutine(DownloadController::IEnumDownloadTrack(cmd.download, nullptr, nullptr,
                                                                [&finished](bool ok) { finished = ok; }));
    const float dt = 1.f / static_cast<float>(cmd.fps > 0 ? cmd.fps : 60);
    // The stall time-out ends a dead transfer, so this loop always ends.
    while (!finished && !frames.quitRequested()) {
        engine::HttpRequest::PollAll(10); // wait for the network instead of spinning
        frames.Tick(dt);
    }
    engine::Debug::SetCapture(nullptr);
    engine::Debug::SetEchoToStderr(true);

    // A quit request before the callback ends with 1 and no reason printed.
    if (!finished) return EndSession(frames, 1);
    if (!*finished) {
        std::fprintf(stderr, "zestrolla: %s\n", lastProblem.c_str());
        return EndSession(frames, 1);
    }
    std::printf("%s\n", DownloadController::GetFullPathPlatform(cmd.download + ".mp3").c_str());
    return EndSession(frames, 0);
}
