/*
 * Chooses the answer anew on each call, a set link before the defaults, so a reference obtained
 * earlier may belong to a different list.
 */
#include "game/progress/ProgressLinks.h"

#include "game/music/SoundController.h"

std::vector<std::string>& ProgressLinks::AvailableTracks()
{
    if (availableTracks) return availableTracks();
    return SoundController::inst ? SoundController::inst->listAudioClipsInBuild : ownList_;
}

void ProgressLinks::RefreshMoney()
{
    if (refreshMoney) refreshMoney();
}

void ProgressLinks::Reset()
{
    availableTracks = nullptr;
    refreshMoney = nullptr;
    ownList_.clear();
}
