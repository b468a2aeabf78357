/*
 * Turns a Song into the bytes of a MIDI file. Write emits the header, then sends one event list
 * for the tempo and one for each part through Chunk, which sorts the events, turns absolute ticks
 * into gaps and puts the length in front. Event builders may therefore add events in any tick
 * order, but the order field decides what comes first when ticks are equal.
 */
#include "tools/songgen/MidiFileWriter.h"

#include <algorithm>
#include <string>
#include <tuple>

namespace {

struct Event {
    int tick;
    int order; // note-offs before everything else at the same tick
    std::vector<std::uint8_t> bytes;
};

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int size)
{
    for (int i = size - 1; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Writes seven bits per byte, highest group first, with the top bit set on every byte but the
// last: 480 becomes 0x83 0x60. Zero still gives one byte, and five groups are enough for 32 bits.
void PutVarLength(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    std::uint8_t groups[5];
    int count = 0;
    do {
        groups[count++] = static_cast<std::uint8_t>(value & 0x7F);
        value >>= 7;
    } while (value != 0);
    while (count-- > 0) out.push_back(static_cast<std::uint8_t>(groups[count] | (count > 0 ? 0x80 : 0)));
}

Event Meta(int tick, std::uint8_t type, const std::vector<std::uint8_t>& data)
{
    Event event{tick, 1, {0xFF, type}};
    PutVarLength(event.bytes, static_cast<std::uint32_t>(data.size()));
    event.bytes.insert(event.bytes.end(), data.begin(), data.end());
    return event;
}

Event NameEvent(const std::string& name) { return Meta(0, 0x03, std::vector<std::uint8_t>(name.begin(), name.end())); }

Event Channel(int tick, int order, std::uint8_t status, int channel, int a, int b)
{
    return Event{
        tick,
        order,
        {static_cast<std::uint8_t>(status | channel), static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b)}};
}

std::vector<std::uint8_t> Chunk(const std::vector<Event>& unsorted, int endTick)
{
    std::vector<Event> events = unsorted;
    // The sort must be stable: a part's name, program and controllers share tick 0 and order 1, so
    // they keep the order they were added in.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return std::tie(a.tick, a.order) < std::tie(b.tick, b.order);
    });
    // The end marker is added after sorting, at the later of endTick and the last event, so its
    // delta is never negative.
    events.push_back(Meta(std::max(endTick, events.empty() ? 0 : events.back().tick), 0x2F, {}));
    std::vector<std::uint8_t> body;
    int now = 0;
    for (const auto& event : events) {
        PutVarLength(body, static_cast<std::uint32_t>(event.tick - now));
        body.insert(body.end(), event.bytes.begin(), event.bytes.end());
        now = event.tick;
    }
    std::vector<std::uint8_t> chunk{'M', 'T', 'r', 'k'};
    PutBigEndian(chunk, static_cast<std::uint32_t>(body.size()), 4);
    chunk.insert(chunk.end(), body.begin(), body.end());
    return chunk;
}

std::vector<Event> TempoTrack(const Song& song)
{
    const auto us = static_cast<std::uint32_t>(song.microsPerBeat);
    // The tempo takes exactly three bytes, high byte first: 500000 is written as 07 A1 20.
    return {
        NameEvent("Tempo"),
        Meta(0, 0x51,
             {static_cast<std::uint8_t>(us >> 16), static_cast<std::uint8_t>(us >> 8), static_cast<std::uint8_t>(us)}),
        Meta(0, 0x58, {4, 2, 24, 8})};
}

std::vector<Event> PartTrack(const SongPart& part)
{
    std::vector<Event> events{NameEvent(part.name)};
    // A program change carries a single data byte, so it is built by hand; Channel always adds
    // two.
    if (part.channel != Song::drumChannel)
        events.push_back(
            Event{0, 1, {static_cast<std::uint8_t>(0xC0 | part.channel), static_cast<std::uint8_t>(part.program)}});
    events.push_back(Channel(0, 1, 0xB0, part.channel, 7, part.volume));
    events.push_back(Channel(0, 1, 0xB0, part.channel, 10, part.pan));
    events.push_back(Channel(0, 1, 0xB0, part.channel, 91, part.reverb));
    for (const auto& note : part.notes) {
        events.push_back(Channel(note.tick, 2, 0x90, part.channel, note.pitch, note.velocity));
        // Order 0 ends this note before the same pitch starts again on that tick; otherwise the
        // note-off would cut the new note.
        events.push_back(Channel(note.tick + note.length, 0, 0x80, part.channel, note.pitch, 0));
    }
    return events;
}

} // namespace

std::vector<std::uint8_t> MidiFileWriter::Write(const Song& song)
{
    std::vector<std::uint8_t> out{'M', 'T', 'h', 'd'};
    PutBigEndian(out, 6, 4);
    PutBigEndian(out, 1, 2);
    PutBigEndian(out, static_cast<std::uint32_t>(song.parts.size() + 1), 2);
    PutBigEndian(out, Song::ticksPerBeat, 2);
    auto append = [&](const std::vector<std::uint8_t>& chunk) { out.insert(out.end(), chunk.begin(), chunk.end()); };
    append(Chunk(TempoTrack(song), song.endTick));
    for (const auto& part : song.parts) append(Chunk(PartTrack(part), song.endTick));
    return out;
}
