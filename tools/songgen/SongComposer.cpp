/*
 * Builds a song from a recipe: it picks chords and themes first, then lays out phrases from the
 * lead-in onward, adding backing bars and lead notes at absolute ticks. The random source is
 * seeded once from the recipe, so reordering the calls that draw from it changes the song a seed
 * gives. The melody part is filled last, from the finished lead line.
 */
#include "tools/songgen/SongComposer.h"

#include "tools/songgen/BackingComposer.h"
#include "tools/songgen/MelodyComposer.h"

#include <algorithm>
#include <cmath>

namespace {

// Both themes of a kind are composed over the same chords, so either one fits the backing of its
// phrase. Compose reads four chords, one per bar.
struct Themes {
    std::vector<int> sparseChords;
    std::vector<int> denseChords;
    std::vector<std::vector<ThemeNote>> sparse;
    std::vector<std::vector<ThemeNote>> dense;
};

Themes MakeThemes(const Harmony& harmony, const SongGrid& grid, SongRandom& random)
{
    Themes themes;
    themes.sparseChords = random.Pick(harmony.Progressions());
    themes.denseChords = random.Pick(harmony.Progressions());
    MelodyComposer melody(grid, random);
    for (int i = 0; i < 2; ++i) {
        themes.sparse.push_back(melody.Compose(false, themes.sparseChords));
        themes.dense.push_back(melody.Compose(true, themes.denseChords));
    }
    return themes;
}

std::vector<SongPart> MakeParts(const SongRecipe& recipe)
{
    return {
        SongPart{"Melody", 0, recipe.melodyProgram, 108, 64, 50, {}},
        SongPart{"Bass", 1, recipe.bassProgram, 100, 60, 20, {}},
        SongPart{"Chords", 2, recipe.chordsProgram, 72, 44, 64, {}},
        SongPart{"Drums", Song::drumChannel, 0, 92, 64, 30, {}},
    };
}

// Divides what remains after lead-in, closing bar and tail into whole phrases. At 120 BPM and 120
// s that is 112.5 s of room over 8 s phrases, so 14. The minimum of two gives one sparse and one
// dense phrase.
int PhraseCount(const Song& song, const SongRecipe& recipe, int leadIn)
{
    const double phrase = song.Seconds(4 * Song::ticksPerBar);
    const double room =
        recipe.lengthSeconds - song.Seconds(leadIn) - song.Seconds(Song::ticksPerBar) - SongComposer::tailSeconds;
    return std::max(2, static_cast<int>(std::lround(room / phrase)));
}

// Themes repeat: sparse phrases take turns between their two themes, dense
// phrases play the first theme twice for each time of the second.
const std::vector<ThemeNote>& ThemeFor(const Themes& themes, int phrase)
{
    // Phrases alternate in kind, so halving counts the earlier ones of the same kind: phrase 5 is
    // turn 2 and gets the second dense theme.
    const int turn = phrase / 2;
    return phrase % 2 == 0 ? themes.sparse[static_cast<std::size_t>(turn % 2)]
                           : themes.dense[static_cast<std::size_t>(turn % 3 == 2 ? 1 : 0)];
}

} // namespace

Song SongComposer::Compose(const SongRecipe& recipe)
{
    SongRandom random(recipe.seed);
    Song song;
    // Must be set before song.Seconds is used, because every tick-to-time conversion depends on
    // it.
    song.microsPerBeat = static_cast<int>(std::lround(60e6 / recipe.tempo));
    song.parts = MakeParts(recipe);
    const SongGrid grid = SongGrid::ForMicrosPerBeat(song.microsPerBeat);
    const Harmony harmony(recipe.KeyPitchClass(), recipe.mode == "minor");
    const Themes themes = MakeThemes(harmony, grid, random);
    BackingComposer backing(harmony, random, recipe.drums);

    // Rounds up to a whole beat, so the lead-in is never shorter than leadInSeconds: 130 BPM gives
    // 8 beats, about 3.69 s.
    const int leadInBeats = static_cast<int>(std::ceil(leadInSeconds * 1e6 / song.microsPerBeat));
    const int leadIn = leadInBeats * Song::ticksPerBeat;
    const int phrases = PhraseCount(song, recipe, leadIn);
    int passage = 0;
    for (int phrase = 0; phrase < phrases; ++phrase) {
        const bool dense = phrase % 2 == 1;
        const int start = leadIn + phrase * 4 * Song::ticksPerBar;
        const auto& chords = dense ? themes.denseChords : themes.sparseChords;
        for (int bar = 0; bar < 4; ++bar) {
            backing.AddBar(song, start + bar * Song::ticksPerBar, chords[static_cast<std::size_t>(bar)], dense, bar);
        }
        const auto& theme = ThemeFor(themes, phrase);
        for (const auto& note : theme) {
            song.lead.push_back(LeadNote{start + note.offset, note.length,
                                         harmony.Pitch(note.step, recipe.melodyOctave), MelodyComposer::Lane(note.step),
                                         passage + note.run, note.order});
        }
        // Moves past the runs this theme used: if its last run is 2 and passage was 4, the next
        // phrase starts at 7. The theme must not be empty.
        passage += theme.back().run + 1;
    }
    const int ending = leadIn + phrases * 4 * Song::ticksPerBar;
    backing.AddEnding(song, ending);
    // The closing note is a passage of its own with order 0, so it is accented and stays in the
    // thinned tab. Its 1900 ticks end just inside the 1920-tick bar.
    song.lead.push_back(
        LeadNote{ending, 1900, harmony.Pitch(0, recipe.melodyOctave), MelodyComposer::Lane(0), passage, 0});
    // parts[0] is the melody set up in MakeParts. Copying the lead keeps sound and chart on the
    // same ticks.
    for (const auto& note : song.lead) {
        song.parts[0].notes.push_back(SongNote{note.tick, note.length, note.pitch, note.order == 0 ? 104 : 92});
    }
    const int tail = static_cast<int>(std::lround(tailSeconds * 1e6 / song.microsPerBeat * Song::ticksPerBeat));
    song.endTick = ending + Song::ticksPerBar + tail;
    return song;
}
