/*
 * Writes the bass, chords and drums of a song one bar at a time, on a grid of 480 ticks a beat and
 * 1920 a bar. The bass and chord styles are drawn once in the constructor and hold for the
 * composer's lifetime, while the velocity is varied note by note. These draws come from the same
 * random source, so adding, dropping or reordering notes changes the ones that follow.
 */
#include "tools/songgen/BackingComposer.h"

#include <algorithm>

namespace {

// General MIDI drum keys.
constexpr int kKick = 36;
constexpr int kSideStick = 37;
constexpr int kSnare = 38;
constexpr int kClap = 39;
constexpr int kClosedHat = 42;
constexpr int kOpenHat = 46;
constexpr int kCrash = 49;
constexpr int kRide = 51;
constexpr int kEighth = 240;

} // namespace

BackingComposer::BackingComposer(const Harmony& harmony, SongRandom& random, std::string drums)
    : harmony_(harmony),
      random_(random),
      drums_(std::move(drums)),
      bassStyle_(random.Range(0, 3)),
      chordStyle_(random.Range(0, 3))
{ }

void BackingComposer::Add(Song& song, int part, int tick, int length, int pitch, int velocity)
{
    // The lower bound is 1 because a MIDI note-on with velocity 0 means note-off.
    const int humanised = std::clamp(velocity + random_.Range(-6, 7), 1, 127);
    song.parts[static_cast<std::size_t>(part)].notes.push_back(SongNote{tick, length, pitch, humanised});
}

void BackingComposer::Hit(Song& song, int tick, int pitch, int velocity)
{
    Add(song, drumsPart, tick, 60, pitch, velocity);
}

void BackingComposer::AddBar(Song& song, int tick, int degree, bool dense, int barInPhrase)
{
    AddBass(song, tick, degree, dense);
    AddChords(song, tick, degree, dense);
    AddDrums(song, tick, dense, barInPhrase);
}

void BackingComposer::AddBass(Song& song, int tick, int degree, bool dense)
{
    const int root = harmony_.Pitch(degree, 2);
    // Four scale steps above the root is its fifth.
    const int fifth = harmony_.Pitch(degree + 4, 2);
    if (!dense) {
        Add(song, bassPart, tick, 900, root, 92);
        Add(song, bassPart, tick + 960, 900, random_.Chance(0.5) ? fifth : root, 84);
        return;
    }
    for (int slot = 0; slot < 8; ++slot) {
        const int at = tick + slot * kEighth;
        // Style 0 plays on the beats, with the fifth on the third one. Style 1 runs in eighths and
        // turns to the fifth on the last. Style 2 alternates the root with its octave.
        if (bassStyle_ == 0 && slot % 2 == 0) {
            Add(song, bassPart, at, 420, slot == 4 ? fifth : root, slot == 0 ? 100 : 88);
        } else if (bassStyle_ == 1) {
            Add(song, bassPart, at, 200, slot == 7 ? fifth : root, slot % 2 == 0 ? 96 : 80);
        } else if (bassStyle_ == 2) {
            Add(song, bassPart, at, 200, slot % 2 == 0 ? root : root + 12, slot % 2 == 0 ? 98 : 78);
        }
    }
}

void BackingComposer::Chord(Song& song, int tick, int length, int degree, int velocity)
{
    // Folds each note into 55 to 66, so the chords stay in one register and change inversion
    // instead of jumping: 72 becomes 60. The range is exactly 12 wide, so the two loops can't undo
    // each other.
    for (const int step : Harmony::ChordSteps(degree)) {
        int pitch = harmony_.Pitch(step, 4);
        while (pitch >= 67) pitch -= 12;
        while (pitch < 55) pitch += 12;
        Add(song, chordsPart, tick, length, pitch, velocity);
    }
}

void BackingComposer::AddChords(Song& song, int tick, int degree, bool dense)
{
    // The lengths stop short of the next chord, such as 900 out of 960 ticks, so a repeated pitch
    // ends before it starts again. Style 1 plays between the beats, at ticks 240, 720, 1200 and
    // 1680.
    if (!dense) {
        Chord(song, tick, 1880, degree, 56);
    } else if (chordStyle_ == 0) {
        Chord(song, tick, 900, degree, 60);
        Chord(song, tick + 960, 900, degree, 56);
    } else if (chordStyle_ == 1) {
        for (int beat = 0; beat < 4; ++beat) Chord(song, tick + beat * 480 + kEighth, 180, degree, 58);
    } else {
        for (int beat = 0; beat < 4; ++beat) Chord(song, tick + beat * 480, 400, degree, beat == 0 ? 62 : 52);
    }
}

void BackingComposer::AddDrums(Song& song, int tick, bool dense, int barInPhrase)
{
    if (dense) {
        AddDenseDrums(song, tick, barInPhrase);
        return;
    }
    Hit(song, tick, barInPhrase == 0 ? kRide : kClosedHat, 60);
    Hit(song, tick, kKick, 72);
    Hit(song, tick + 960, kSideStick, 58);
    for (int slot = 2; slot < 8; slot += 2) Hit(song, tick + slot * kEighth, kClosedHat, 46);
}

void BackingComposer::AddDenseDrums(Song& song, int tick, int barInPhrase)
{
    const bool fourFloor = drums_ == "fourfloor";
    const bool halfTime = drums_ == "halftime";
    for (int slot = 0; slot < 8; ++slot) {
        const int at = tick + slot * kEighth;
        // The kick falls on all four beats, on slots 0 and 3 in half time, or else on slots 0 and
        // 4 with an extra one at 5 in odd bars.
        const bool kick = fourFloor  ? slot % 2 == 0
                          : halfTime ? (slot == 0 || slot == 3)
                                     : (slot == 0 || slot == 4 || (slot == 5 && barInPhrase % 2 == 1));
        const bool snare = halfTime ? slot == 4 : (slot == 2 || slot == 6);
        if (kick) Hit(song, at, kKick, 100);
        if (snare) Hit(song, at, fourFloor ? kClap : kSnare, 92);
        // The crash that opens a phrase replaces the hat on that slot.
        if (slot == 0 && barInPhrase == 0) {
            Hit(song, at, kCrash, 88);
        } else {
            Hit(song, at, fourFloor && slot % 2 == 1 ? kOpenHat : kClosedHat, slot % 2 == 0 ? 74 : 56);
        }
    }
    // Bar 3, counted from 0, ends in a snare fill at ticks 1560, 1680 and 1800, rising from
    // velocity 83 to 85 on top of the usual pattern.
    if (barInPhrase == 3) {
        for (int sixteenth = 13; sixteenth < 16; ++sixteenth) Hit(song, tick + sixteenth * 120, kSnare, 70 + sixteenth);
    }
}

void BackingComposer::AddEnding(Song& song, int tick)
{
    // Closes on degree 0, with chord and bass held for nearly a whole bar.
    Chord(song, tick, 1900, 0, 60);
    Add(song, bassPart, tick, 1900, harmony_.Pitch(0, 2), 96);
    Hit(song, tick, kKick, 100);
    Hit(song, tick, kCrash, 96);
}
