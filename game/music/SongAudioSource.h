#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/routine/Routine.h"
#include <functional>
#include <string>

// Where the music controller gets a song's audio. In the game: the player data tells
// which songs are built in, and the download controller loads them from the installed
// game or from the device; both are routines that hand the clip over when it is decoded.
// A test may hand a controller one of its own.
struct SongAudioSource {
    using ClipHandler = std::function<void(engine::AudioClipPtr)>;
    using Load = std::function<engine::Routine(std::string id, ClipHandler onClip)>;

    std::function<bool(const std::string& id)> isBuiltIn;
    Load loadFromResources;
    Load loadFromDevice;

    static SongAudioSource Game();
};
