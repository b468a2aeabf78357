/*
 * Checks a song id against the catalogue, the timing records and the themes in turn, and returns
 * the first reason found.
 */
#include "game/screens/PlayableSong.h"

#include "engine/log/Debug.h"
#include "game/music/SoundController.h"
#include "game/progress/PlayerInfoManager.h"
#include "game/screens/Helper.h"

std::string PlayableSong::WhyNot(const std::string& id)
{
    const std::string song = "song '" + engine::Debug::Cut(id) + "'";
    const auto* entry = PlayerInfoManager::inst ? PlayerInfoManager::inst->GetOnePlateTrackInfo(id) : nullptr;
    // Must come first, because the theme check reads the entry.
    if (entry == nullptr) return "unknown " + song;
    // A last note at zero seconds or earlier counts as unusable. A manager that does not exist
    // fails the check too, so ask only after they are created.
    if (SoundController::inst == nullptr || SoundController::inst->LastNoteSeconds(id) <= 0.f)
        return song + " cannot be played: it has no usable timing record (see the jsonTracks lines in the log)";
    if (Helper::inst == nullptr || Helper::inst->GetFoodInfoInTypeTheme(entry->typeTheme) == nullptr)
        return song + " cannot be played: its theme " + std::to_string(static_cast<int>(entry->typeTheme)) +
               " has no food (the themes file is missing or broken)";
    return "";
}
