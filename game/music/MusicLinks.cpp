/*
 * Forwards each call to a replaceable static function that the whole program shares. Every wrapper
 * tests its link first, because calling an empty std::function throws.
 */
#include "game/music/MusicLinks.h"

bool MusicLinks::HardStop() { return hardStop && hardStop(); }

void MusicLinks::SetThemeBySong(const std::string& id)
{
    if (setThemeBySong) {
        setThemeBySong(id);
    }
}

void MusicLinks::ShowSongBackground(float duration)
{
    if (showSongBackground) {
        showSongBackground(duration);
    }
}

bool MusicLinks::IsBuiltInTrack(const std::string& id) { return isBuiltInTrack && isBuiltInTrack(id); }

void MusicLinks::LoadTrackFromResources(const std::string& id, const ClipHandler& onClip)
{
    if (loadTrackFromResources) {
        loadTrackFromResources(id, onClip);
    } else if (onClip) {
        // Answers with no clip, so a caller waiting for the handler still hears back.
        onClip(nullptr);
    }
}

// Parameters are taken by value so the routine owns them while suspended. With the link unset it
// ends without calling onClip.
engine::Routine MusicLinks::LoadTrackFromDevice(std::string id, ClipHandler onClip)
{
    if (loadTrackFromDevice) {
        co_await loadTrackFromDevice(id, std::move(onClip));
    }
}

void MusicLinks::Reset()
{
    hardStop = nullptr;
    setThemeBySong = nullptr;
    showSongBackground = nullptr;
    isBuiltInTrack = nullptr;
    loadTrackFromResources = nullptr;
    loadTrackFromDevice = nullptr;
}
