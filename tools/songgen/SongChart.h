#pragma once

#include "game/chart/ChartContent.h"
#include "tools/songgen/Song.h"

#include <string>
#include <vector>

// The note chart of a song: its Easy tab has one note per lead-line note;
// the SupperEasy tab keeps every other note of each passage.
class SongChart {
public:
    static Quorvex::ContentReader::ChartContent Make(const Song& song);

    // What a good chart must be: first note at 3 s or later, 170 to 600 notes,
    // every gap either dense (0.15 to 0.3 s) or sparse (0.6 s and more), and a
    // song of 1.5 to 3 minutes. Returns the problems found (none when fine).
    static std::vector<std::string> Check(const Song& song, const Quorvex::ContentReader::ChartContent& chart);
};
