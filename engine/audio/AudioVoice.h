#pragma once

#include "engine/audio/AudioClip.h"

namespace engine {

// One clip being mixed: where it is (in clip frames) and how loud.
struct AudioVoice {
    int id = 0;
    int group = 0;
    std::shared_ptr<const AudioClip> clip;
    double cursor = 0.0;
    float volume = 1.f;
    bool playing = false;
    bool oneShot = false;
};

} // namespace engine
