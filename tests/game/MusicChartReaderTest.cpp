/*
 * Tests reading a binary note chart, and the filtering and grid snapping of its notes. A sample
 * chart is encoded with ChartWriter, read back whole, cut short or damaged, and Read() gathers
 * what the two handlers of GetNotes were given into one Outcome. The damage is done at fixed byte
 * offsets, so a change to the sample's tabs or notes must be matched in the offset constants and
 * in the expected messages.
 */
#include "game/chart/ChartWriter.h"
#include "game/chart/NoteGeneration.h"

#include <gtest/gtest.h>

#include "tests/support/Tolerances.h"
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

using namespace Quorvex::ContentReader;

namespace {

NoteData Note(float time, std::int32_t id, std::int32_t lane = 0)
{
    NoteData note;
    note.timeAppear = time;
    note.nodeID = id;
    note.duration = 0.2f;
    note.stringIndex = lane;
    note.noteOrder = id % 4;
    note.numberNoteID = 60 + id;
    return note;
}

// Tabs of 1, 4 and 0 notes make the total of 5 that the tests count on. Two Easy notes share the
// time 3.25, so equal times must be accepted, and the empty Expert tab lets a test tell an empty
// tab from an absent one.
ChartContent SampleChart()
{
    ChartContent chart;
    chart.bpm = 128.f;
    ChartTab easy{NoteTab::Easy, {Note(3.f, 0, 0), Note(3.25f, 1, 4), Note(3.25f, 2, 2), Note(4.5f, 3, 1)}};
    easy.notes[1].type = NoteDataType::Multi;
    easy.notes[2].isSlash = true;
    easy.notes[3].isShake = true;
    easy.notes[3].type = NoteDataType::Shake;
    chart.tabs.push_back(ChartTab{NoteTab::SupperEasy, {Note(3.f, 0)}});
    chart.tabs.push_back(easy);
    chart.tabs.push_back(ChartTab{NoteTab::Expert, {}});
    return chart;
}

// `calls` is raised by both handlers, so 1 means that exactly one of them ran, and only once.
struct Outcome {
    std::optional<std::vector<NoteData>> notes;
    float bpm = 0.f;
    std::string error;
    int calls = 0;
};

Outcome Read(const std::vector<std::uint8_t>& bytes, NoteTab tab = NoteTab::Easy)
{
    Outcome out;
    NoteGeneration::GetNotes(
        bytes, tab,
        [&](const std::vector<NoteData>& notes, float bpm) {
            out.notes = notes;
            out.bpm = bpm;
            ++out.calls;
        },
        [&](const std::string& error) {
            out.error = error;
            ++out.calls;
        });
    // Nothing is waited for: the handlers must have run inside GetNotes, and they write to this
    // local by reference.
    return out;
}

// Writes the low byte first, over bytes that must already be there: 4 becomes 4, 0, 0, 0.
void PutU32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Copies the bit pattern rather than converting the value, so NaN and infinity can be planted as
// well.
void PutF32(std::vector<std::uint8_t>& bytes, std::size_t at, float value)
{
    std::uint32_t raw = 0;
    std::memcpy(&raw, &value, 4);
    PutU32(bytes, at, raw);
}

// Byte offsets in SampleChart(): header 16, tab SupperEasy 8 + 28, then tab Easy.
constexpr std::size_t kEasyTab = 16 + 8 + 28;
// The Easy tab starts at 52 and its own header takes 8 bytes, so its first note is at 60.
constexpr std::size_t kEasyNote0 = kEasyTab + 8;

} // namespace

TEST(MusicChartReader, GivesTheRequestedTabWithItsTempoBeforeReturning)
{
    const ChartContent chart = SampleChart();
    const auto bytes = ChartWriter::Write(chart);
    // 16 + 24 + 140 = 180 bytes: the header, three tab headers and five notes.
    EXPECT_EQ(bytes.size(), 16u + 3 * 8 + 5 * 28);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "ZSNC");

    const Outcome easy = Read(bytes);
    ASSERT_TRUE(easy.notes) << easy.error;
    EXPECT_EQ(easy.calls, 1);
    EXPECT_EQ(easy.bpm, 128.f);
    EXPECT_EQ(*easy.notes, chart.tabs[1].notes);

    const Outcome expert = Read(bytes, NoteTab::Expert);
    ASSERT_TRUE(expert.notes);
    EXPECT_TRUE(expert.notes->empty());

    // A tab the chart lacks is an error, unlike the Expert tab above, which is there but holds no
    // notes.
    const Outcome hard = Read(bytes, NoteTab::Hard);
    EXPECT_FALSE(hard.notes);
    EXPECT_EQ(hard.error, "note chart: it has no Hard tab");
}

TEST(MusicChartReader, EveryTruncationIsAnErrorAndNeverAPartialChart)
{
    const auto bytes = ChartWriter::Write(SampleChart());
    // Starts with an empty buffer and stops one byte short of the whole chart.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        // A separate, exactly sized buffer so that ASan flags any read past its end.
        const std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size));
        const Outcome out = Read(cut);
        EXPECT_EQ(out.calls, 1) << size;
        EXPECT_FALSE(out.notes) << size;
        EXPECT_NE(out.error.find("truncated"), std::string::npos) << size << ": " << out.error;
    }
}

TEST(MusicChartReader, CorruptBuffersGoToTheErrorHandlerWithTheReason)
{
    struct Case {
        const char* name;
        void (*damage)(std::vector<std::uint8_t>&);
        const char* reason;
    };
    // Each entry spoils one thing in an otherwise good chart. In the header the magic is at 0, the
    // version at 4, the tab count at 6, the tempo at 8 and the note total at 12. In a note the
    // time is at 0, the duration at 8, the type at 20 and a flag at 22. For "out of order" the
    // first Easy note moves to 9 s, so note 1 at 3.25 s now comes too early.
    const Case cases[] = {
        {"magic", [](auto& b) { b[0] = 'X'; }, "wrong magic"},
        {"version", [](auto& b) { b[4] = 2; }, "unsupported version 2"},
        {"no tabs", [](auto& b) { b[6] = 0; }, "tab count 0"},
        {"six tabs", [](auto& b) { b[6] = 6; }, "tab count 6"},
        {"zero tempo", [](auto& b) { PutF32(b, 8, 0.f); }, "tempo"},
        {"nan tempo", [](auto& b) { PutF32(b, 8, std::nanf("")); }, "tempo"},
        {"total too large", [](auto& b) { PutU32(b, 12, 0xFFFFFFFFu); }, "truncated: the header announces"},
        {"total too small", [](auto& b) { PutU32(b, 12, 4); }, "the header counts 4 notes but the tabs hold 5"},
        {"tab count too large", [](auto& b) { PutU32(b, kEasyTab + 4, 0x7FFFFFFFu); },
         "tab Easy says 2147483647 notes"},
        {"unknown tab", [](auto& b) { b[kEasyTab] = 9; }, "unknown tab 9"},
        {"tab twice", [](auto& b) { b[kEasyTab] = 0; }, "tab SupperEasy appears twice"},
        {"note type", [](auto& b) { b[kEasyNote0 + 20] = 4; }, "unknown type or flag"},
        {"note flag", [](auto& b) { b[kEasyNote0 + 22] = 2; }, "unknown type or flag"},
        {"negative time", [](auto& b) { PutF32(b, kEasyNote0, -1.f); }, "negative or non-finite"},
        {"infinite duration", [](auto& b) { PutF32(b, kEasyNote0 + 8, INFINITY); }, "negative or non-finite"},
        {"out of order", [](auto& b) { PutF32(b, kEasyNote0, 9.f); }, "note 1 comes before the note ahead of it"},
        {"stray bytes", [](auto& b) { b.push_back(0); }, "1 stray bytes after the last tab"},
    };
    const auto good = ChartWriter::Write(SampleChart());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case, so that damage does not add up.
        auto bytes = good;
        c.damage(bytes);
        const Outcome out = Read(bytes);
        EXPECT_EQ(out.calls, 1);
        EXPECT_FALSE(out.notes);
        // rfind from position 0 can match only at the start, so this checks the prefix.
        EXPECT_EQ(out.error.rfind("note chart: ", 0), 0u) << out.error;
        EXPECT_NE(out.error.find(c.reason), std::string::npos) << out.error;
    }
}

TEST(MusicChartReader, FilterKeepsOneLane)
{
    const auto notes = SampleChart().tabs[1].notes;
    EXPECT_EQ(NoteGeneration::Filter(notes, NoteLine::All), notes);
    // Lanes are stored from 0, so LineFive picks stringIndex 4, which only note 1 has; no note has
    // 3, so LineFour comes out empty.
    const auto lane5 = NoteGeneration::Filter(notes, NoteLine::LineFive);
    ASSERT_EQ(lane5.size(), 1u);
    EXPECT_EQ(lane5[0].nodeID, 1);
    EXPECT_TRUE(NoteGeneration::Filter(notes, NoteLine::LineFour).empty());
}

TEST(MusicChartReader, TranslateSnapsTimesToTheGridOfTheTempo)
{
    // 120 bpm: a bar is 2 s, an eighth of it 0.25 s, a quarter 0.5 s.
    const std::vector<NoteData> notes{Note(3.1f, 0), Note(3.13f, 1), Note(3.376f, 2), Note(0.01f, 3)};
    // Times go to the nearest grid line, up or down: 3.1 / 0.25 = 12.4 gives 12 steps or 3 s, 3.13
    // / 0.25 = 12.52 gives 13 steps or 3.25 s, and 3.376 / 0.25 = 13.504 gives 14 steps or 3.5 s.
    const auto eighths = NoteGeneration::Translate(120.f, notes, GridSnap::OneByEight);
    ASSERT_EQ(eighths.size(), notes.size());
    EXPECT_FLOAT_EQ(eighths[0].timeAppear, 3.f);
    EXPECT_FLOAT_EQ(eighths[1].timeAppear, 3.25f);
    EXPECT_FLOAT_EQ(eighths[2].timeAppear, 3.5f);
    EXPECT_FLOAT_EQ(eighths[3].timeAppear, 0.f);
    EXPECT_EQ(eighths[2].nodeID, 2);
    EXPECT_FLOAT_EQ(NoteGeneration::Translate(120.f, notes, GridSnap::OneByFour)[2].timeAppear, 3.5f);
    // At 90 bpm a beat is 2/3 s and a bar of four 8/3 s, so a 96th of it is about 0.028 s.
    EXPECT_NEAR(NoteGeneration::GridStep(90.f, GridSnap::OneByNinetySix), 8.0 / 3.0 / 96.0, zs_test::kDoubleExact);
    // A zero tempo or an unknown snap value gives no grid, and the notes come back unchanged.
    EXPECT_EQ(NoteGeneration::Translate(0.f, notes, GridSnap::OneByEight), notes);
    EXPECT_EQ(NoteGeneration::Translate(120.f, notes, static_cast<GridSnap>(42)), notes);
}
