#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// A MIDI file flattened into channel messages with their time in seconds,
// in play order (at equal times note-offs come first).
struct MidiMessage {
    double seconds = 0.0;
    std::uint8_t status = 0;
    std::uint8_t data1 = 0;
    std::uint8_t data2 = 0;
};

struct MidiSequence {
    std::vector<MidiMessage> messages;
    double endSeconds = 0.0; // the latest end-of-track

    // Reads a standard MIDI file (format 0 or 1, ticks per beat, any tempo map).
    // Anything malformed gives nothing and the reason in error; no read passes the buffer.
    static std::optional<MidiSequence> Parse(std::span<const std::uint8_t> bytes, std::string& error);
};
