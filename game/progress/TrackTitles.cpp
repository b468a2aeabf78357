/*
 * Looks titles up in one shared map that Set replaces whole, so until Set has run every lookup
 * logs an error and gives "...".
 */
#include "game/progress/TrackTitles.h"

#include "engine/log/Debug.h"

void TrackTitles::Set(std::map<std::string, std::string> titles) { titles_ = std::move(titles); }

std::string TrackTitles::Get(const std::string& id)
{
    const auto found = titles_.find(id);
    if (found != titles_.end()) return found->second;
    engine::Debug::LogError(id + " dont have name!!!");
    return "...";
}

std::size_t TrackTitles::Count() { return titles_.size(); }
