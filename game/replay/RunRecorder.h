#pragma once
#include "game/replay/RunRecording.h"
#include <memory>

namespace engine {
class Engine;
}

// Keeps what each frame of a run depends on while the run plays: the frame time and real time
// the engine ran with, the sound device's clocks (held once a frame, so every read in a frame
// sees one reading), the screen, the input applied and the pauses. With a sound device that
// plays in real time, song loads are gated too: the frame that first sees a load done is kept.
// Start it before the first frame; it stops when destroyed.
class RunRecorder {
public:
    explicit RunRecorder(engine::Engine& engine);
    ~RunRecorder();
    RunRecorder(const RunRecorder&) = delete;
    RunRecorder& operator=(const RunRecorder&) = delete;

    // The recording so far, with the given header fields and report. A quit asked for after
    // the last frame (a signal that came between frames) belongs to it: the run ended there.
    RunRecording Finish(nlohmann::ordered_json header, nlohmann::ordered_json report) const;
    size_t frameCount() const { return frames_.size(); }

private:
    void OnPause(bool paused) { pauses_.push_back(paused); }
    void ShowLoads();
    void EndFrame();

    engine::Engine& engine_;
    std::shared_ptr<engine::AudioDevice> device_;
    engine::AudioDevice::ClockReading startClock_;
    int startWidth_ = 0;
    int startHeight_ = 0;
    int hook_ = 0;
    int loadsHook_ = 0;
    bool gatedLoads_ = false;
    std::vector<bool> pauses_;
    std::vector<int> loads_;
    std::vector<RecordedFrame> frames_;
};
