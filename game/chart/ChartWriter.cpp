/*
 * Lays out a chart as a header, then each tab's header followed by its notes, in the field order
 * ChartReader expects. Write does no checking; ChartReader refuses a chart without tabs, with a
 * repeated tab or with notes out of time order, so the caller has to avoid those. One tab with 2
 * notes comes to 16 + 8 + 2 * 28 = 80 bytes.
 */
#include "game/chart/ChartWriter.h"

#include "game/chart/ByteWriter.h"
#include "game/chart/ChartFormat.h"

namespace Quorvex::ContentReader {

namespace {

void WriteNote(ByteWriter& out, const NoteData& note)
{
    out.WriteF32(note.timeAppear);
    out.WriteI32(note.nodeID);
    out.WriteF32(note.duration);
    out.WriteI32(note.stringIndex);
    out.WriteI32(note.noteOrder);
    out.WriteU8(static_cast<std::uint8_t>(note.type));
    out.WriteU8(note.isSlash ? 1 : 0);
    out.WriteU8(note.isShake ? 1 : 0);
    // Padding that brings the note to 28 bytes; ReadNote steps over the same byte.
    out.WriteU8(0);
    out.WriteI32(note.numberNoteID);
}

std::uint32_t TotalNotes(const ChartContent& chart)
{
    std::uint32_t total = 0;
    for (const auto& tab : chart.tabs) {
        total += static_cast<std::uint32_t>(tab.notes.size());
    }
    return total;
}

} // namespace

std::vector<std::uint8_t> ChartWriter::Write(const ChartContent& chart)
{
    ByteWriter out;
    for (const auto byte : ChartFormat::magic) {
        out.WriteU8(byte);
    }
    out.WriteU16(ChartFormat::version);
    out.WriteU16(static_cast<std::uint16_t>(chart.tabs.size()));
    out.WriteF32(chart.bpm);
    out.WriteU32(TotalNotes(chart));
    for (const auto& tab : chart.tabs) {
        out.WriteU8(static_cast<std::uint8_t>(tab.tab));
        out.WriteU8(0);
        out.WriteU8(0);
        out.WriteU8(0);
        out.WriteU32(static_cast<std::uint32_t>(tab.notes.size()));
        for (const auto& note : tab.notes) {
            WriteNote(out, note);
        }
    }
    return out.Bytes();
}

} // namespace Quorvex::ContentReader
