#pragma once

#include "tools/songgen/Song.h"

#include <cstdint>
#include <vector>

// A standard MIDI file (format 1): a tempo track, then one track per part
// with its name, program, volume, pan and reverb send, and its notes.
class MidiFileWriter {
public:
    static std::vector<std::uint8_t> Write(const Song& song);
};
