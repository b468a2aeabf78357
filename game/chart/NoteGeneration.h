#pragma once

#include "game/chart/GridSnap.h"
#include "game/chart/NoteData.h"
#include "game/chart/NoteLine.h"
#include "game/chart/NoteTab.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace Quorvex::ContentReader {

// The chart reader's entry points. GetNotes answers before it returns:
// either the handler gets the tab's notes in time order with the tempo, or
// the error handler gets a text saying why the chart cannot be read.
class NoteGeneration {
public:
    using NotesHandler = std::function<void(const std::vector<NoteData>& notes, float bpm)>;
    using ErrorHandler = std::function<void(const std::string& error)>;

    static void GetNotes(std::span<const std::uint8_t> bytes, NoteTab tab, const NotesHandler& handler,
                         const ErrorHandler& errorHandler);

    // The notes of one lane (every note for All).
    static std::vector<NoteData> Filter(const std::vector<NoteData>& notes, NoteLine line);

    // The notes with their times moved to the nearest grid line of the
    // tempo's 4-beat bar; a tempo that is not a positive number changes nothing.
    static std::vector<NoteData> Translate(float bpm, const std::vector<NoteData>& notes, GridSnap snap);

    // Length in seconds of one grid step, or 0 for a tempo or grid that cannot be used.
    static double GridStep(float bpm, GridSnap snap);
};

} // namespace Quorvex::ContentReader
