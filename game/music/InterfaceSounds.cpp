/*
 * Synthesises short mono clips by adding decaying sine notes into a float buffer. Make picks the
 * notes of a sound, Render sizes the buffer and has AddNote mix each one in, then limits the sum
 * and wraps it in a clip. MakeAll runs Make for each index once and afterwards hands out the same
 * clips.
 */
#include "game/music/InterfaceSounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Make fills these fields by position, so their order must match its braces: {0.16, 0.16, 233.1,
// ...} starts at 0.16 s, lasts 0.16 s and sounds at 233.1 Hz.
struct Note {
    double start;
    double duration;
    double hz;
    float amplitude;
    // How fast the note dies away, per second.
    double decay;
    // Weight of the second and third harmonics: 0 is a pure tone, higher is brighter.
    float bright;
};

void AddNote(std::vector<float>& pcm, const Note& n)
{
    const int first = static_cast<int>(n.start * InterfaceSounds::rate);
    const int count = static_cast<int>(n.duration * InterfaceSounds::rate);
    // 44100 / 500 gives 88 samples, about 2 ms.
    const int attack = InterfaceSounds::rate / 500;
    // A note that runs past the end of the buffer is cut there.
    for (int i = 0; i < count && first + i < static_cast<int>(pcm.size()); ++i) {
        const double t = static_cast<double>(i) / InterfaceSounds::rate;
        const double phase = 2.0 * std::numbers::pi * n.hz * t;
        const double wave = std::sin(phase) + n.bright * (0.5 * std::sin(2 * phase) + 0.25 * std::sin(3 * phase));
        // The gain rises from 0 over the first 88 samples and falls again over the last 88, with
        // the decay between; without these ramps the note would begin or end with a jump that is
        // heard as a click.
        const double envelope = std::min(1.0, static_cast<double>(i) / attack) * std::exp(-n.decay * t) *
                                std::min(1.0, static_cast<double>(count - i) / attack);
        // Adds rather than assigns, so overlapping notes sound together.
        pcm[static_cast<std::size_t>(first + i)] += static_cast<float>(n.amplitude * envelope * wave);
    }
}

engine::AudioClipPtr Render(const char* name, double seconds, std::initializer_list<Note> notes)
{
    std::vector<float> pcm(static_cast<std::size_t>(seconds * InterfaceSounds::rate), 0.f);
    for (const Note& n : notes) {
        AddNote(pcm, n);
    }
    for (float& v : pcm) {
        // Overlapping notes can pass full scale: the three of PurchaseSound have amplitudes adding
        // up to 0.95 before their harmonics.
        v = std::clamp(v, -1.f, 1.f);
    }
    return std::make_shared<engine::AudioClip>(name, InterfaceSounds::rate, 1, std::move(pcm));
}

} // namespace

engine::AudioClipPtr InterfaceSounds::Make(SoundsList sound)
{
    switch (sound) {
    case SoundsList::Button:
        return Render("Button", 0.06, {{0.0, 0.06, 1760.0, 0.45f, 70.0, 0.3f}, {0.0, 0.02, 3520.0, 0.15f, 200.0, 0.f}});
    case SoundsList::Unavail:
        return Render("Unavail", 0.32, {{0.0, 0.13, 311.1, 0.4f, 6.0, 0.8f}, {0.16, 0.16, 233.1, 0.4f, 6.0, 0.8f}});
    case SoundsList::PurchaseSound:
        return Render("PurchaseSound", 0.6,
                      {{0.0, 0.3, 1046.5, 0.3f, 8.0, 0.2f},
                       {0.08, 0.3, 1318.5, 0.3f, 8.0, 0.2f},
                       {0.16, 0.44, 1568.0, 0.35f, 6.0, 0.2f}});
    case SoundsList::GetPrise:
        return Render("GetPrise", 0.9,
                      {{0.0, 0.15, 784.0, 0.3f, 4.0, 0.5f},
                       {0.15, 0.15, 784.0, 0.3f, 4.0, 0.5f},
                       {0.3, 0.15, 1046.5, 0.3f, 4.0, 0.5f},
                       {0.45, 0.45, 1318.5, 0.35f, 3.0, 0.5f}});
    }
    return nullptr;
}

std::vector<engine::AudioClipPtr> InterfaceSounds::MakeAll()
{
    // Made once: every sound controller plays the same clips, and none changes them.
    static const std::vector<engine::AudioClipPtr> made = [] {
        std::vector<engine::AudioClipPtr> sounds;
        // The position in the list is the enum value, and GetPrise is the upper bound, so a sound
        // numbered after it would not be made.
        for (int i = 0; i <= static_cast<int>(SoundsList::GetPrise); ++i)
            sounds.push_back(Make(static_cast<SoundsList>(i)));
        return sounds;
    }();
    return made;
}
