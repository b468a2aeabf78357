#pragma once

#include "game/music/SoundsList.h"

#include "engine/audio/AudioClip.h"

#include <vector>

// The game's interface sounds, synthesised on start: a soft click for buttons, a
// dull falling double beep for refusals, a rising chime for rewards and a short
// fanfare for prizes.
class InterfaceSounds {
public:
    static constexpr int rate = 44100;

    static engine::AudioClipPtr Make(SoundsList sound);
    // All of them, indexed by SoundsList: synthesised the first time, the same clips after.
    static std::vector<engine::AudioClipPtr> MakeAll();
};
