/*
 * Wires the song audio functions to the game's controllers; the player data is looked up at each
 * call, and without it no song counts as built in.
 */
#include "game/music/SongAudioSource.h"
#include "game/progress/DownloadController.h"
#include "game/progress/PlayerInfoManager.h"

SongAudioSource SongAudioSource::Game()
{
    return {[](const std::string& id) { return PlayerInfoManager::inst && PlayerInfoManager::inst->IsBuiltIn(id); },
            &DownloadController::IEnumLoadTrackFromResources, &DownloadController::IEnumLoadTrackFromDevice};
}
