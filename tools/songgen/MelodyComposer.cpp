/*
 * Builds a four-bar theme in passes over one list of notes: the rhythm sets offsets, runs and
 * orders, the pitch pass walks the scale over the chords, and the last pass sets lengths from the
 * gaps between neighbours. Pitches and lengths both read the offsets, so the rhythm must come
 * first. Rhythm and pitches draw from the same random_.
 */
#include "tools/songgen/MelodyComposer.h"

#include <algorithm>
#include <cstdlib>

namespace {

int Mod7(int step) { return ((step % 7) + 7) % 7; }

void SetLengths(std::vector<ThemeNote>& notes, int unit)
{
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const int next = i + 1 < notes.size() ? notes[i + 1].offset : MelodyComposer::phraseTicks;
        const int gap = next - notes[i].offset;
        // When longer than the unit, a gap of 960 gives 900, and from 1500 up the length stays at
        // 1440.
        notes[i].length = gap <= unit ? unit * 9 / 10 : std::min(gap - 60, 1440);
    }
}

} // namespace

std::vector<ThemeNote> MelodyComposer::Compose(bool dense, const std::vector<int>& chords)
{
    auto notes = dense ? DenseRhythm() : SparseRhythm();
    AddPitches(notes, dense, chords);
    SetLengths(notes, grid_.unit);
    return notes;
}

std::vector<ThemeNote> MelodyComposer::DenseRhythm()
{
    const bool sixteenths = grid_.unit < SongGrid::eighth;
    const int shortestRun = sixteenths ? 6 : 4;
    const int longestRun = sixteenths ? 12 : 8;
    // No note starts later than this, which leaves the last one at least minHold ticks.
    const int last = phraseTicks - grid_.minHold;
    std::vector<ThemeNote> notes;
    int position = 0;
    for (int run = 0; position <= last; ++run) {
        const int length = random_.Range(shortestRun, longestRun + 1);
        int previous = position;
        for (int order = 0; order < length && position <= last; ++order) {
            notes.push_back(ThemeNote{position, 0, 0, run, order});
            previous = position;
            position += grid_.unit;
        }
        // position is already one unit past the run, so the hold is counted from the run's last
        // note.
        position = grid_.NextAfterHold(previous);
        if (random_.Chance(0.4)) {
            // Rounds up to a multiple of 480: 1000 becomes 1440, 960 stays.
            position = (position + 479) / 480 * 480;
        }
    }
    return notes;
}

std::vector<ThemeNote> MelodyComposer::SparseRhythm()
{
    const std::vector<int> gaps{grid_.minHold, grid_.minHold, grid_.minHold + 240, grid_.minHold + 480};
    const int last = phraseTicks - grid_.minHold;
    std::vector<ThemeNote> notes;
    for (int position = 0, order = 0; position <= last; position += random_.Pick(gaps), ++order) {
        notes.push_back(ThemeNote{position, 0, 0, 0, order});
    }
    return notes;
}

bool MelodyComposer::IsChordTone(int step, int degree)
{
    const int s = Mod7(step);
    return s == Mod7(degree) || s == Mod7(degree + 2) || s == Mod7(degree + 4);
}

int MelodyComposer::NearestChordTone(int step, int degree)
{
    for (int distance = 0; distance < 7; ++distance) {
        if (IsChordTone(step + distance, degree)) return step + distance;
        if (IsChordTone(step - distance, degree)) return step - distance;
    }
    return step;
}

int MelodyComposer::ChordToneNear(int step, int degree)
{
    std::vector<int> candidates;
    for (int s = std::max(lowestStep, step - 4); s <= std::min(highestStep, step + 4); ++s) {
        // Leaving out step itself makes a held note move to another pitch.
        if (IsChordTone(s, degree) && s != step) candidates.push_back(s);
    }
    if (candidates.empty()) return NearestChordTone(step, degree);
    std::sort(candidates.begin(), candidates.end(),
              [step](int a, int b) { return std::abs(a - step) < std::abs(b - step); });
    candidates.resize(std::min<std::size_t>(candidates.size(), 3));
    return random_.Pick(candidates);
}

void MelodyComposer::AddPitches(std::vector<ThemeNote>& notes, bool dense, const std::vector<int>& chords)
{
    int step = NearestChordTone(2, chords.front());
    int direction = random_.Chance(0.5) ? 1 : -1;
    for (auto& note : notes) {
        // One chord per bar, so chords needs four entries; offset 2400 falls in bar 1.
        const int degree = chords[static_cast<std::size_t>(std::min(note.offset / 1920, 3))];
        const bool held = !dense || note.order == 0 || note.offset % 960 == 0;
        if (held) {
            step = ChordToneNear(step, degree);
            // Turns back towards the middle, step 3, so the notes that follow have room to walk.
            direction = step > (lowestStep + highestStep) / 2 ? -1 : 1;
        } else {
            if (random_.Chance(0.15)) direction = -direction;
            step += random_.Chance(0.2) ? 2 * direction : direction;
            if (step > highestStep || step < lowestStep) {
                direction = -direction;
                // Bounces off the edge: from 9, a move to 10 ends on 8 and a leap to 11 ends on 9.
                step = std::clamp(step + 2 * direction, lowestStep, highestStep);
            }
        }
        note.step = step;
    }
}

int MelodyComposer::Lane(int step)
{
    const int span = highestStep - lowestStep + 1;
    // Thirteen steps share five lanes: step 3 gives 6 * 5 / 13 = 2, step 9 gives 4.
    return std::clamp((step - lowestStep) * 5 / span, 0, 4);
}
