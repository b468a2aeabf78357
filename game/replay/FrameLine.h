#pragma once
#include "game/replay/RecordedFrame.h"
#include <string>
#include <string_view>

// One frame of a recording as a line of text, written against the frame before it: only what
// changed is written, so a steady headless run is mostly empty lines. Numbers are written in
// their shortest exact form and read back to the last bit.
class FrameLine {
public:
    // Starts from the state before the first frame.
    FrameLine(const engine::AudioDevice::ClockReading& clock, int width, int height);

    std::string Write(const RecordedFrame& frame);
    // False, with the reason, when the line is not a frame.
    bool Read(std::string_view line, RecordedFrame& frame, std::string& error);

private:
    void WriteClock(std::string& out, const engine::AudioDevice::ClockReading& clock);
    void WriteCheck(std::string& out, const RunCheck& check) const;
    bool ReadToken(std::string_view token, RecordedFrame& frame, bool& clockGiven);

    RecordedFrame last_;
    engine::AudioDevice::ClockReading step_; // how much the clocks moved in the last frame
};
