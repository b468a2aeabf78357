/*
 * Hands a chart's notes to callbacks and offers lane filtering and grid snapping on note lists.
 * GetNotes parses the whole chart even though one tab is wanted, so an error in another tab also
 * fails the call. Filter and Translate return new lists and leave their input as it is.
 */
#include "game/chart/NoteGeneration.h"

#include "game/chart/ChartReader.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Quorvex::ContentReader {

void NoteGeneration::GetNotes(std::span<const std::uint8_t> bytes, NoteTab tab, const NotesHandler& handler,
                              const ErrorHandler& errorHandler)
{
    std::string error;
    const auto chart = ChartReader::Read(bytes, error);
    if (!chart) {
        if (errorHandler) errorHandler(error);
        return;
    }
    const ChartTab* notes = chart->FindTab(tab);
    if (notes == nullptr) {
        if (errorHandler) errorHandler(std::string("note chart: it has no ") + ToString(tab) + " tab");
        return;
    }
    // The notes belong to the local chart, so a handler that needs them later must copy them.
    if (handler) handler(notes->notes, chart->bpm);
}

std::vector<NoteData> NoteGeneration::Filter(const std::vector<NoteData>& notes, NoteLine line)
{
    if (line == NoteLine::All) {
        return notes;
    }
    const std::int32_t stringIndex = static_cast<std::int32_t>(line) - 1;
    std::vector<NoteData> result;
    std::copy_if(notes.begin(), notes.end(), std::back_inserter(result),
                 [stringIndex](const NoteData& note) { return note.stringIndex == stringIndex; });
    return result;
}

double NoteGeneration::GridStep(float bpm, GridSnap snap)
{
    static constexpr std::array<int, 9> divisions{4, 8, 12, 16, 24, 32, 48, 64, 96};
    const auto index = static_cast<std::size_t>(snap);
    // A negative snap becomes a huge index in the cast and is caught by the size test.
    if (!std::isfinite(bpm) || bpm <= 0.f || index >= divisions.size()) {
        return 0.0;
    }
    // At 120 bpm a bar lasts 4 * 60 / 120 = 2 seconds, so OneByEight gives 2 / 8 = 0.25.
    const double bar = 4.0 * 60.0 / static_cast<double>(bpm);
    return bar / divisions[index];
}

std::vector<NoteData> NoteGeneration::Translate(float bpm, const std::vector<NoteData>& notes, GridSnap snap)
{
    std::vector<NoteData> result = notes;
    const double step = GridStep(bpm, snap);
    if (step <= 0.0) {
        return result;
    }
    for (auto& note : result) {
        // With a step of 0.25, a time of 0.37 is 1.48 steps and goes to 0.25; a halfway 0.375 goes
        // up to 0.5.
        note.timeAppear = static_cast<float>(std::round(note.timeAppear / step) * step);
    }
    return result;
}

} // namespace Quorvex::ContentReader
