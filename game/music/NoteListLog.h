#pragma once

#include "game/chart/NoteData.h"

#include <string>
#include <vector>

// The diagnostic listing of a chart's notes: one line per note with the gap
// to the note before, its time and every other field.
class NoteListLog {
public:
    static std::string Describe(const std::vector<Quorvex::ContentReader::NoteData>& notes);
    // Logs "Total notes: ", "bpm: " and then the listing as one text.
    static void LogChart(const std::vector<Quorvex::ContentReader::NoteData>& notes, float bpm);
};
