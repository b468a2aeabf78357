/*
 * Turns the bytes of a MIDI file into one time-ordered list of channel messages. Parse checks the
 * header, then hands each track to a single Reader, which gathers messages and tempo changes
 * stamped with ticks, all read through one shared Cursor. Ticks become seconds only after the last
 * track is read, because a tempo change found in one track applies to the others too. A failed
 * read sets the error text and returns false, which each caller passes up until Parse returns
 * nothing.
 */
#include "tools/songrender/MidiSequence.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace {

// The index is the message's place in reading order across the file. It settles ties in the sort,
// so messages of one track at one tick keep their order, apart from note-offs, which move ahead.
struct TickMessage {
    std::uint64_t tick;
    int track;
    std::size_t index;
    MidiMessage message;
};

// A note-on with velocity 0 counts as a note-off, as MIDI defines it.
bool IsNoteOff(const MidiMessage& m)
{
    const int kind = m.status & 0xF0;
    return kind == 0x80 || (kind == 0x90 && m.data2 == 0);
}

// Keeps at_ at or below the buffer size: Byte tests before it advances, and Skip tests the whole
// count first.
class Cursor {
public:
    Cursor(std::span<const std::uint8_t> bytes, std::string& error) : bytes_(bytes), error_(error) { }

    bool Byte(std::uint8_t& value)
    {
        if (at_ >= bytes_.size()) return Fail("the file ends in the middle of an event");
        value = bytes_[at_++];
        return true;
    }
    bool BigEndian(int size, std::uint32_t& value)
    {
        value = 0;
        for (int i = 0; i < size; ++i) {
            std::uint8_t b = 0;
            if (!Byte(b)) return false;
            value = (value << 8) | b;
        }
        return true;
    }
    // Each byte gives 7 bits, highest first, and a set top bit means another byte follows. For
    // example 0x81 0x48 gives 1 * 128 + 72 = 200.
    bool VarLength(std::uint32_t& value)
    {
        value = 0;
        for (int i = 0; i < 4; ++i) {
            std::uint8_t b = 0;
            if (!Byte(b)) return false;
            value = (value << 7) | (b & 0x7F);
            if ((b & 0x80) == 0) return true;
        }
        return Fail("a variable-length number is longer than 4 bytes");
    }
    bool Skip(std::size_t count)
    {
        // Comparing with the bytes left avoids adding count to at_, a sum that could overflow. The
        // subtraction can't wrap because at_ never passes the size.
        if (bytes_.size() - at_ < count) return Fail("a chunk or event runs past the end of the file");
        at_ += count;
        return true;
    }
    // Returns false so that a caller can set the reason and leave in one statement. A later call
    // replaces an earlier reason.
    bool Fail(const std::string& text)
    {
        error_ = "midi: " + text;
        return false;
    }
    std::size_t At() const { return at_; }
    std::span<const std::uint8_t> Bytes() const { return bytes_; }

private:
    std::span<const std::uint8_t> bytes_;
    std::string& error_;
    std::size_t at_ = 0;
};

struct Reader {
    Cursor& in;
    std::vector<TickMessage>& messages;
    std::map<std::uint64_t, std::uint32_t>& tempos;
    std::uint64_t endTick = 0;

    bool Meta(std::uint64_t tick)
    {
        std::uint8_t type = 0;
        std::uint32_t length = 0;
        if (!in.Byte(type) || !in.VarLength(length)) return false;
        // The start is noted before skipping, so Skip has already proved the data lies inside the
        // buffer when subspan takes it.
        const std::size_t start = in.At();
        if (!in.Skip(length)) return false;
        if (type == 0x51 && length == 3) {
            const auto data = in.Bytes().subspan(start, 3);
            // The tempo is in microseconds per beat: bytes 07 A1 20 give 500000, or 120 beats per
            // minute. A second change at the same tick replaces the first.
            tempos[tick] = (std::uint32_t{data[0]} << 16) | (std::uint32_t{data[1]} << 8) | data[2];
        }
        return true;
    }

    // Here end is an offset into the whole file, not a length. Ticks and running status start
    // afresh for each track, while endTick keeps the latest end of them all.
    bool Track(int track, std::size_t end)
    {
        std::uint64_t tick = 0;
        std::uint8_t running = 0;
        while (in.At() < end) {
            std::uint32_t delta = 0;
            std::uint8_t status = 0;
            if (!in.VarLength(delta) || !in.Byte(status)) return false;
            tick += delta;
            if (status == 0xFF) {
                if (!Meta(tick)) return false;
                continue;
            }
            if (status == 0xF0 || status == 0xF7) {
                std::uint32_t length = 0;
                if (!in.VarLength(length) || !in.Skip(length)) return false;
                continue;
            }
            MidiMessage message;
            // A byte below 0x80 is not a status but the first data byte of a message that reuses
            // the last status. After 90 3C 64, the bytes 40 64 (following their delta) are another
            // 0x90 message with data1 0x40.
            std::uint8_t first = status;
            if (status < 0x80) {
                if (running == 0) return in.Fail("a data byte with no status before it");
                status = running;
            } else if (!in.Byte(first)) {
                return false;
            }
            running = status;
            message.status = status;
            message.data1 = first;
            const int kind = status & 0xF0;
            // Program change and channel pressure carry one data byte, so data2 stays 0 for them.
            // Reading a second byte would swallow the next delta time.
            if (kind != 0xC0 && kind != 0xD0 && !in.Byte(message.data2)) return false;
            if (message.data1 > 127 || message.data2 > 127) return in.Fail("a data byte above 127");
            messages.push_back(TickMessage{tick, track, messages.size(), message});
        }
        endTick = std::max(endTick, tick);
        // The loop only tests where an event starts, so one that began inside the track may have
        // ended beyond it. Going on from there would misread the next chunk header.
        return in.At() == end || in.Fail("an event runs past the end of its track");
    }
};

// Adds up the stretches between tempo changes, starting from 500000 microseconds per beat. With
// division 480 and a change to 250000 at tick 480, tick 960 falls at 0.5 + 0.25 = 0.75 seconds.
// The map must be ordered by tick, and division must not be 0.
double SecondsAt(std::uint64_t tick, const std::map<std::uint64_t, std::uint32_t>& tempos, std::uint32_t division)
{
    double seconds = 0.0;
    std::uint64_t from = 0;
    std::uint32_t tempo = 500000;
    for (const auto& [at, value] : tempos) {
        if (at >= tick) break;
        seconds += static_cast<double>(at - from) * tempo / division / 1e6;
        from = at;
        tempo = value;
    }
    return seconds + static_cast<double>(tick - from) * tempo / division / 1e6;
}

} // namespace

std::optional<MidiSequence> MidiSequence::Parse(std::span<const std::uint8_t> bytes, std::string& error)
{
    Cursor in(bytes, error);
    std::uint32_t magic = 0, length = 0, format = 0, tracks = 0, division = 0;
    // A length of at least 6 is required here so that length - 6 below can't wrap. Longer headers
    // are accepted and their extra bytes skipped.
    if (!in.BigEndian(4, magic) || magic != 0x4D546864 || !in.BigEndian(4, length) || length < 6) {
        in.Fail("not a MIDI file");
        return std::nullopt;
    }
    if (!in.BigEndian(2, format) || !in.BigEndian(2, tracks) || !in.BigEndian(2, division) || !in.Skip(length - 6)) {
        return std::nullopt;
    }
    // A set top bit in division means timecode units instead of ticks per beat, which SecondsAt
    // can't convert. Zero would make it divide by zero.
    if (format > 1 || division == 0 || (division & 0x8000) != 0) {
        in.Fail("only format 0 or 1 with ticks per beat is supported");
        return std::nullopt;
    }
    std::vector<TickMessage> messages;
    std::map<std::uint64_t, std::uint32_t> tempos;
    Reader reader{in, messages, tempos};
    for (std::uint32_t track = 0; track < tracks; ++track) {
        std::uint32_t id = 0, size = 0;
        if (!in.BigEndian(4, id) || !in.BigEndian(4, size)) return std::nullopt;
        // The size is checked against the bytes left, so the end passed to Track lies within the
        // buffer.
        if (id != 0x4D54726B || bytes.size() - in.At() < size) {
            in.Fail("track " + std::to_string(track) + " is missing or cut short");
            return std::nullopt;
        }
        if (!reader.Track(static_cast<int>(track), in.At() + size)) return std::nullopt;
    }
    std::stable_sort(messages.begin(), messages.end(), [](const TickMessage& a, const TickMessage& b) {
        // False sorts before true, so the negation puts note-offs first at each tick. A note
        // repeated without a gap is then ended before it starts again, not cut off just after its
        // start.
        return std::make_tuple(a.tick, !IsNoteOff(a.message), a.track, a.index) <
               std::make_tuple(b.tick, !IsNoteOff(b.message), b.track, b.index);
    });
    MidiSequence sequence;
    for (auto& m : messages) {
        m.message.seconds = SecondsAt(m.tick, tempos, division);
        sequence.messages.push_back(m.message);
    }
    sequence.endSeconds = SecondsAt(reader.endTick, tempos, division);
    return sequence;
}
