/*
 * Decodes a chart in a single forward pass and stops at the first thing that does not fit. Read
 * clears the error text and hands over to a Parser, whose Run takes the header, then each tab with
 * its notes, then checks the totals. Lengths are compared with the bytes left before a block is
 * decoded, which is why the results of the single reads inside it are not looked at. A failure
 * leaves its text in the caller's string and comes back as an empty optional.
 */
#include "game/chart/ChartReader.h"

#include "game/chart/ByteReader.h"
#include "game/chart/ChartFormat.h"

#include <cmath>

namespace Quorvex::ContentReader {

namespace {

struct Header {
    std::uint16_t tabCount = 0;
    float bpm = 0.f;
    std::uint32_t totalNotes = 0;
};

// Good for one Run, since in_ only moves forward. error_ refers to the caller's string, which must
// outlive the parser.
class Parser {
public:
    Parser(std::span<const std::uint8_t> bytes, std::string& error) : in_(bytes), error_(error) { }

    std::optional<ChartContent> Run()
    {
        Header header;
        if (!ReadHeader(header)) return std::nullopt;
        ChartContent chart;
        chart.bpm = header.bpm;
        std::uint64_t notesSeen = 0;
        for (std::uint16_t i = 0; i < header.tabCount; ++i) {
            ChartTab tab;
            if (!ReadTab(chart, tab)) return std::nullopt;
            notesSeen += tab.notes.size();
            chart.tabs.push_back(std::move(tab));
        }
        // The header's total and the tab counts are stored separately, so they can disagree even
        // when each tab fits, as with 2 announced and 3 held.
        if (notesSeen != header.totalNotes) {
            return Fail("the header counts " + std::to_string(header.totalNotes) + " notes but the tabs hold " +
                        std::to_string(notesSeen));
        }
        if (in_.Remaining() != 0) {
            return Fail(std::to_string(in_.Remaining()) + " stray bytes after the last tab");
        }
        return chart;
    }

private:
    // Returns nullopt so that Run can return the call directly; the bool methods drop the result
    // and return false.
    std::nullopt_t Fail(const std::string& text)
    {
        error_ = "note chart: " + text;
        return std::nullopt;
    }

    std::string At() const { return " at byte " + std::to_string(in_.Position()); }

    bool ReadHeader(Header& header)
    {
        // Covers the 16 bytes read below: 4 magic, 2 version, 2 tab count, 4 tempo and 4 note
        // total.
        if (in_.Remaining() < ChartFormat::headerSize) {
            Fail("truncated: " + std::to_string(in_.Remaining()) + " bytes, the header alone needs " +
                 std::to_string(ChartFormat::headerSize));
            return false;
        }
        for (const auto expected : ChartFormat::magic) {
            std::uint8_t byte = 0;
            in_.ReadU8(byte);
            if (byte != expected) {
                Fail("wrong magic, this is not a note chart");
                return false;
            }
        }
        std::uint16_t version = 0;
        in_.ReadU16(version);
        if (version != ChartFormat::version) {
            Fail("unsupported version " + std::to_string(version) + " (this reader knows " +
                 std::to_string(ChartFormat::version) + ")");
            return false;
        }
        in_.ReadU16(header.tabCount);
        in_.ReadF32(header.bpm);
        in_.ReadU32(header.totalNotes);
        return CheckHeader(header);
    }

    bool CheckHeader(const Header& header)
    {
        if (header.tabCount == 0 || header.tabCount > ChartFormat::maxTabs) {
            Fail("tab count " + std::to_string(header.tabCount) + " is not between 1 and " +
                 std::to_string(ChartFormat::maxTabs));
            return false;
        }
        // NaN would slip past the <= 0 test, because comparisons with it are false; hence the
        // finite check.
        if (!std::isfinite(header.bpm) || header.bpm <= 0.f) {
            Fail("tempo " + std::to_string(header.bpm) + " is not a positive number");
            return false;
        }
        // One tab and 10 notes need 8 + 10 * 28 = 288 bytes. The sum is 64-bit because a 32-bit
        // note count times 28 can overflow 32 bits.
        const std::uint64_t minimum = static_cast<std::uint64_t>(header.tabCount) * ChartFormat::tabHeaderSize +
                                      static_cast<std::uint64_t>(header.totalNotes) * ChartFormat::noteSize;
        if (minimum > in_.Remaining()) {
            Fail("truncated: the header announces " + std::to_string(header.tabCount) + " tabs and " +
                 std::to_string(header.totalNotes) + " notes (" + std::to_string(minimum) + " bytes) but only " +
                 std::to_string(in_.Remaining()) + " bytes follow");
            return false;
        }
        return true;
    }

    bool ReadTab(const ChartContent& chart, ChartTab& tab)
    {
        if (in_.Remaining() < ChartFormat::tabHeaderSize) {
            Fail("truncated tab header" + At());
            return false;
        }
        std::uint8_t id = 0;
        std::uint8_t pad = 0;
        std::uint32_t count = 0;
        in_.ReadU8(id);
        for (int i = 0; i < 3; ++i) in_.ReadU8(pad);
        in_.ReadU32(count);
        if (id >= ChartFormat::maxTabs) {
            Fail("unknown tab " + std::to_string(id) + At());
            return false;
        }
        tab.tab = static_cast<NoteTab>(id);
        // The tab being read is not in chart yet, so this finds only earlier ones.
        if (chart.FindTab(tab.tab) != nullptr) {
            Fail(std::string("tab ") + ToString(tab.tab) + " appears twice");
            return false;
        }
        // Must come before ReadNotes: it bounds the count by the bytes present, so reserve cannot
        // be asked for far more notes than exist, and each ReadNote has its 28 bytes.
        if (static_cast<std::uint64_t>(count) * ChartFormat::noteSize > in_.Remaining()) {
            Fail(std::string("tab ") + ToString(tab.tab) + " says " + std::to_string(count) + " notes but only " +
                 std::to_string(in_.Remaining()) + " bytes are left" + At());
            return false;
        }
        return ReadNotes(tab, count);
    }

    bool ReadNotes(ChartTab& tab, std::uint32_t count)
    {
        tab.notes.reserve(count);
        for (std::uint32_t i = 0; i < count; ++i) {
            NoteData note;
            // ReadNote goes first because it rejects NaN times, which CheckOrder's comparison
            // would let through.
            if (!ReadNote(note) || !CheckOrder(tab, note, i)) return false;
            tab.notes.push_back(note);
        }
        return true;
    }

    bool ReadNote(NoteData& note)
    {
        // Taken before the reads so that an error names the byte where the note starts, not where
        // it ends.
        const std::string where = At();
        std::uint8_t type = 0, slash = 0, shake = 0, pad = 0;
        in_.ReadF32(note.timeAppear);
        in_.ReadI32(note.nodeID);
        in_.ReadF32(note.duration);
        in_.ReadI32(note.stringIndex);
        in_.ReadI32(note.noteOrder);
        in_.ReadU8(type);
        in_.ReadU8(slash);
        in_.ReadU8(shake);
        in_.ReadU8(pad);
        in_.ReadI32(note.numberNoteID);
        if (!std::isfinite(note.timeAppear) || note.timeAppear < 0.f || !std::isfinite(note.duration) ||
            note.duration < 0.f) {
            Fail("note with a negative or non-finite time or duration" + where);
            return false;
        }
        // The raw bytes are tested before the cast, so only types 0 to 3 and flags 0 or 1 get
        // through.
        if (type > static_cast<std::uint8_t>(NoteDataType::Shake) || slash > 1 || shake > 1) {
            Fail("note with an unknown type or flag value" + where);
            return false;
        }
        note.type = static_cast<NoteDataType>(type);
        note.isSlash = slash == 1;
        note.isShake = shake == 1;
        return true;
    }

    bool CheckOrder(const ChartTab& tab, const NoteData& note, std::uint32_t index)
    {
        // Equal times are accepted: 1.5 after 1.5 passes, 1.4 after 1.5 fails.
        if (!tab.notes.empty() && note.timeAppear < tab.notes.back().timeAppear) {
            Fail(std::string("tab ") + ToString(tab.tab) + ": note " + std::to_string(index) +
                 " comes before the note ahead of it");
            return false;
        }
        return true;
    }

    ByteReader in_;
    std::string& error_;
};

} // namespace

std::optional<ChartContent> ChartReader::Read(std::span<const std::uint8_t> bytes, std::string& error)
{
    error.clear();
    return Parser(bytes, error).Run();
}

} // namespace Quorvex::ContentReader
