#pragma once
#include "game/replay/RecordedFrame.h"
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

// A recorded run as a file of text lines: first the header (one JSON object: the format, the
// game's version and what the run was started with), then one line per frame (see FrameLine;
// "*N" repeats the line before N more times), then the end line (one JSON object: the number of
// frames, a check of everything above it and the report the run printed).
class RunRecording {
public:
    static constexpr int kFormat = 2;

    nlohmann::ordered_json header; // "format" and "game" are filled when written
    std::vector<RecordedFrame> frames;
    nlohmann::ordered_json report;

    std::string ToText(const std::string& gameVersion) const;
    // Nothing, with the reason, for a file of another format or game version, or one that is
    // cut short or damaged.
    static std::optional<RunRecording> Parse(const std::string& text, const std::string& gameVersion,
                                             std::string& error);

    // The screen and clocks before the first frame, as the header keeps them.
    engine::AudioDevice::ClockReading startClock() const;
    int startWidth() const;
    int startHeight() const;

private:
    bool ReadFrames(const std::vector<std::string>& lines, size_t count, std::string& error);
};
