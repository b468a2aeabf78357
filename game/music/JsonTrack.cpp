/*
 * Writes a track as a JSON object and reads it back, with the same four key names on both sides; a
 * key changed in one function must change in the other.
 */
#include "game/music/JsonTrack.h"

namespace {

template <class T> void ReadIfPresent(const TimingJson& json, const char* key, T& out)
{
    if (const auto it = json.find(key); it != json.end()) {
        it->get_to(out);
    }
}

} // namespace

void to_json(TimingJson& json, const JsonTrack& track)
{
    json = TimingJson::object();
    json["name"] = track.name;
    json["countBit"] = track.countBit;
    json["listTimeAppearFromLibraryQuorvex"] = track.listTimeAppearFromLibraryQuorvex;
    json["listDeltaTimeAppearFromLibraryQuorvex"] = track.listDeltaTimeAppearFromLibraryQuorvex;
}

void from_json(const TimingJson& json, JsonTrack& track)
{
    // Resetting first keeps values of a reused track from surviving where the JSON lacks their
    // key.
    track = JsonTrack{};
    ReadIfPresent(json, "name", track.name);
    ReadIfPresent(json, "countBit", track.countBit);
    ReadIfPresent(json, "listTimeAppearFromLibraryQuorvex", track.listTimeAppearFromLibraryQuorvex);
    ReadIfPresent(json, "listDeltaTimeAppearFromLibraryQuorvex", track.listDeltaTimeAppearFromLibraryQuorvex);
}
