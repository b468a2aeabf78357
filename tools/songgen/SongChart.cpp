/*
 * Derives the chart from a song's lead line and tests the result against the chart rules. Make
 * converts ticks to seconds and fills both tabs in one pass. Check measures gaps on the chart's
 * rounded float times rather than on the ticks, so it judges what is stored.
 */
#include "tools/songgen/SongChart.h"

#include "tools/songgen/SongGrid.h"

using namespace Quorvex::ContentReader;

namespace {

NoteData ToNote(const Song& song, const LeadNote& lead, int index)
{
    NoteData note;
    note.timeAppear = static_cast<float>(song.Seconds(lead.tick));
    note.nodeID = index;
    note.duration = static_cast<float>(song.Seconds(lead.length));
    note.stringIndex = lead.lane;
    note.noteOrder = lead.order;
    note.type = NoteDataType::Single;
    note.numberNoteID = lead.pitch;
    return note;
}

// The 1e-4 slack absorbs float rounding at the limits; Sparse has none because SongGrid already
// keeps sparseMargin above its limit. A gap of 0.4 s is neither and gets reported.
bool Dense(double gap) { return gap >= SongGrid::shortestDense - 1e-4 && gap <= SongGrid::longestDense + 1e-4; }
bool Sparse(double gap) { return gap >= SongGrid::shortestSparse; }

} // namespace

ChartContent SongChart::Make(const Song& song)
{
    ChartContent chart;
    chart.bpm = static_cast<float>(song.Bpm());
    ChartTab easy{NoteTab::Easy, {}};
    ChartTab thin{NoteTab::SupperEasy, {}};
    for (std::size_t i = 0; i < song.lead.size(); ++i) {
        const NoteData note = ToNote(song, song.lead[i], static_cast<int>(i));
        easy.notes.push_back(note);
        // The order counts within a passage, so notes 0, 2 and 4 of each stay. nodeID is
        // renumbered to remain the note's index in its own tab.
        if (note.noteOrder % 2 == 0) {
            thin.notes.push_back(note);
            thin.notes.back().nodeID = static_cast<int>(thin.notes.size() - 1);
        }
    }
    chart.tabs.push_back(std::move(thin));
    chart.tabs.push_back(std::move(easy));
    return chart;
}

std::vector<std::string> SongChart::Check(const Song& song, const ChartContent& chart)
{
    std::vector<std::string> problems;
    const ChartTab* easy = chart.FindTab(NoteTab::Easy);
    // Returning here also keeps front() below from running on an empty list.
    if (easy == nullptr || easy->notes.empty()) return {"the chart has no Easy notes"};
    const auto& notes = easy->notes;
    const double length = song.LengthSeconds();
    if (length < 90.0 || length > 180.0)
        problems.push_back("length " + std::to_string(length) + " s is not 90 to 180 s");
    if (notes.front().timeAppear < 3.f) problems.push_back("the first note comes before 3 s");
    if (notes.size() < 170 || notes.size() > 600)
        problems.push_back(std::to_string(notes.size()) + " notes, not 170 to 600");
    for (std::size_t i = 1; i < notes.size(); ++i) {
        const double gap = static_cast<double>(notes[i].timeAppear) - notes[i - 1].timeAppear;
        if (!Dense(gap) && !Sparse(gap)) {
            problems.push_back("gap " + std::to_string(gap) + " s before note " + std::to_string(i));
        }
    }
    return problems;
}
