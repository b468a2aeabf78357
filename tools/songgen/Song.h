#pragma once

#include <string>
#include <vector>

// A composed song on a tick grid (480 ticks per beat, 4 beats per bar).
struct SongNote {
    int tick = 0;
    int length = 0;
    int pitch = 0;
    int velocity = 0;
};

struct SongPart {
    std::string name;
    int channel = 0;
    int program = 0; // ignored on the drum channel
    int volume = 100;
    int pan = 64;
    int reverb = 40;
    std::vector<SongNote> notes;
};

// One note of the lead line, the line the chart follows.
struct LeadNote {
    int tick = 0;
    int length = 0;
    int pitch = 0;
    int lane = 0; // 0 to 4, from the pitch
    int passage = 0; // index of the dense or sparse passage it belongs to
    int order = 0; // index within that passage
};

struct Song {
    static constexpr int ticksPerBeat = 480;
    static constexpr int ticksPerBar = 4 * ticksPerBeat;
    static constexpr int drumChannel = 9;

    int microsPerBeat = 500000;
    int endTick = 0;
    std::vector<SongPart> parts;
    std::vector<LeadNote> lead;

    double Seconds(int tick) const { return static_cast<double>(tick) * microsPerBeat / ticksPerBeat / 1e6; }
    double LengthSeconds() const { return Seconds(endTick); }
    double Bpm() const { return 60e6 / microsPerBeat; }
};
