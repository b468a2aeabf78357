#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/routine/Routine.h"

#include <functional>
#include <string>

// Where the sound controller meets the rest of the game: the run's hard
// stop, the song's theme and background, and where a song's audio comes from.
// Each link asks the controller that owns the answer; a link may be replaced
// (tools, tests, a game without that controller). Unset links answer: no hard stop, no built-in songs, and no audio for any song.
class MusicLinks {
public:
    using ClipHandler = std::function<void(engine::AudioClipPtr)>;

    static inline std::function<bool()> hardStop;
    static inline std::function<void(const std::string&)> setThemeBySong;
    static inline std::function<void(float duration)> showSongBackground;
    static inline std::function<bool(const std::string&)> isBuiltInTrack;
    static inline std::function<void(const std::string&, ClipHandler)> loadTrackFromResources;
    static inline std::function<engine::Routine(std::string, ClipHandler)> loadTrackFromDevice;

    static bool HardStop();
    static void SetThemeBySong(const std::string& id);
    static void ShowSongBackground(float duration);
    static bool IsBuiltInTrack(const std::string& id);
    static void LoadTrackFromResources(const std::string& id, const ClipHandler& onClip);
    static engine::Routine LoadTrackFromDevice(std::string id, ClipHandler onClip);

    // Back to the unset answers.
    static void Reset();
};
