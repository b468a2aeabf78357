#pragma once
#include "app/CommandLine.h"
#include "game/bot/AutoRun.h"
#include "game/replay/RunRecorder.h"
#include <memory>

namespace engine {
class Engine;
}

// `--record FILE`: what one song's run depends on is kept from the first frame and written to
// FILE when the run ends (see docs/headless-runs.md, "Recording and replaying a run").
class RecordedRun {
public:
    // Nothing, with the reason on stderr, for a command that cannot be recorded. Start it with
    // the engine up, before the scene loads.
    static std::unique_ptr<RecordedRun> Start(const CommandLine& cmd, engine::Engine& engine);
    RecordedRun(const CommandLine& cmd, engine::Engine& engine);

    // Writes the file; false, with the reason on stderr, when it cannot.
    bool Save(const AutoRun::Options& options, const RunReport& report);

private:
    static bool Refuse(const CommandLine& cmd);
    const CommandLine& cmd_;
    nlohmann::ordered_json prefs_; // as the run found them
    RunRecorder recorder_;
};
