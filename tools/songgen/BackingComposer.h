#pragma once

#include "tools/songgen/Harmony.h"
#include "tools/songgen/Song.h"
#include "tools/songgen/SongRandom.h"

#include <string>

// Bass, chords and drums under the melody, one bar at a time. Dense phrases
// get busier patterns than sparse ones; the styles are fixed per song.
class BackingComposer {
public:
    BackingComposer(const Harmony& harmony, SongRandom& random, std::string drums);

    // barInPhrase is 0 to 3; the fill comes in the last bar of a dense phrase.
    void AddBar(Song& song, int tick, int degree, bool dense, int barInPhrase);
    // The closing bar: tonic chord, bass and a last cymbal.
    void AddEnding(Song& song, int tick);

    static constexpr int bassPart = 1;
    static constexpr int chordsPart = 2;
    static constexpr int drumsPart = 3;

private:
    void AddBass(Song& song, int tick, int degree, bool dense);
    void AddChords(Song& song, int tick, int degree, bool dense);
    void AddDrums(Song& song, int tick, bool dense, int barInPhrase);
    void AddDenseDrums(Song& song, int tick, int barInPhrase);
    void Chord(Song& song, int tick, int length, int degree, int velocity);
    void Hit(Song& song, int tick, int pitch, int velocity);
    void Add(Song& song, int part, int tick, int length, int pitch, int velocity);

    const Harmony& harmony_;
    SongRandom& random_;
    std::string drums_;
    int bassStyle_;
    int chordStyle_;
};
