#pragma once
#include "engine/input/InputDriver.h"
#include "game/replay/RunRecording.h"
#include <memory>

namespace engine {
class Engine;
}

// Plays a recording's frames into a headless engine: each frame runs with the recorded time step
// and real time, the sound device's clocks read as recorded, the recorded screen, the recorded
// input and pauses, and song loads seen done in the frames they were. Any other input (the bot's own touches) is shut out. Make it before
// the scene loads, so its input comes first in each frame as the window's did.
class ReplayFeed {
public:
    ReplayFeed(engine::Engine& engine, const RunRecording& recording);
    ~ReplayFeed();
    ReplayFeed(const ReplayFeed&) = delete;
    ReplayFeed& operator=(const ReplayFeed&) = delete;

    // Runs the next recorded frame and returns its time step. Past the last one the run has gone
    // another way than recorded: no frame runs and the engine is asked to quit.
    float Step();
    size_t framesPlayed() const { return next_; }
    bool ranOut() const { return ranOut_; }
    bool playedAll() const { return next_ == recording_.frames.size() && !ranOut_; }
    // The first frame (counted from 1) that ended up elsewhere than recorded, 0 while none did,
    // and what it came to in the recording and in the replay.
    size_t leftAt() const { return leftAt_; }
    const RunCheck& recordedCheck() const { return recordedCheck_; }
    const RunCheck& replayedCheck() const { return replayedCheck_; }

private:
    void FeedInput();
    void CheckFrame();
    const RecordedFrame* current() const { return next_ > 0 ? &recording_.frames[next_ - 1] : nullptr; }

    engine::Engine& engine_;
    const RunRecording& recording_;
    engine::AudioDevice::ClockReading startClock_;
    size_t next_ = 0;
    bool ranOut_ = false;
    std::unique_ptr<engine::InputDriver> driver_;
    int checkHook_ = 0;
    size_t leftAt_ = 0;
    RunCheck recordedCheck_;
    RunCheck replayedCheck_;
};
