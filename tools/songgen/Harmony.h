#pragma once

#include <vector>

// Scale and chords of a song's key. Melodies and chords are written in scale
// steps from the tonic (step 7 is the tonic an octave up), so every note stays in key.
class Harmony {
public:
    Harmony(int keyPitchClass, bool minor) : key_(keyPitchClass), minor_(minor) { }

    // MIDI pitch of a scale step, with the tonic of the given octave (4: the tonic near middle C).
    int Pitch(int step, int octave) const;

    // The triad on a scale degree (0 is the tonic chord) in scale steps.
    static std::vector<int> ChordSteps(int degree) { return {degree, degree + 2, degree + 4}; }

    // Four-bar chord progressions (degrees) that suit the mode.
    const std::vector<std::vector<int>>& Progressions() const;

    bool Minor() const { return minor_; }

private:
    int key_;
    bool minor_;
};
