#include "game/progress/TrackTitles.h"

#include "engine/log/Debug.h"

void TrackTitles::Set(std::map<std::string, std::string> titles)
{
    s_titles = std::move(titles);
}

std::string TrackTitles::Get(const std::string& id)
{
    const auto found = s_titles.find(id);
    if (found != s_titles.end())
        return found->second;
    engine::Debug::LogError(id + " dont have name!!!");
    return "...";
}

std::size_t TrackTitles::Count()
{
    return s_titles.size();
}
