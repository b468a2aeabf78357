/*
 * Converts the root object to and from JSON, leaving each element to JsonTrack's own conversions;
 * a missing list reads as empty.
 */
#include "game/music/JsonTracks.h"

void to_json(TimingJson& json, const JsonTracks& tracks)
{
    json = TimingJson::object();
    json["listJsonTrack"] = tracks.listJsonTrack;
}

void from_json(const TimingJson& json, JsonTracks& tracks)
{
    tracks = JsonTracks{};
    if (const auto it = json.find("listJsonTrack"); it != json.end()) {
        it->get_to(tracks.listJsonTrack);
    }
}
