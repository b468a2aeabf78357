#pragma once

#include "engine/audio/ClipLoad.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Decodes clips on a thread of its own, one at a time in the order asked, so that the frame
// loop never waits for a decode: a routine starts a load and waits on it frame by frame.
// While the output runs on the simulated clock (headless runs, tests, picture runs) a load is
// finished before it is handed back, so what happens frame by frame never depends on how
// fast the thread was.
class AudioLoader {
public:
    // Gives the clip, or null with the reason in `error`.
    using Decode = std::function<AudioClipPtr(std::string* error)>;

    static ClipLoadPtr Start(std::string name, Decode decode);
    // Reads and decodes an MP3 file on the loader's thread. On a real-time output the clip is
    // streamed: checked whole, then kept as its MP3 and decoded as it plays.
    static ClipLoadPtr LoadFile(std::string path, std::string name);

    // Recorded and replayed window runs: the loads started while on are gated (see ClipLoad).
    static void GateLoads(bool on);
    // Shows the gated loads that have finished; gives their numbers (loads are numbered in the
    // order started, from 0 at the program's start).
    static std::vector<int> ShowFinished();
    // Shows a gated load by its number, once it has finished (a replay's have, at their start).
    static void Show(int number);
};

} // namespace engine
