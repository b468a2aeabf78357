/*
 * Turns a song entry into JSON and back, with enums written as numbers. Reading starts from a
 * default entry and overwrites what the JSON has, so missing keys keep their defaults. Numbers
 * that do not fit and enum numbers out of range are logged and the default stays, while a wrong
 * type in a text or flag throws and stops the entry.
 */
#include "game/progress/OnePlateTrackInfo.h"

#include "engine/log/Debug.h"
#include "game/core/JsonNumber.h"
#include "game/progress/TrackTitles.h"

namespace {

// Members of TypeOpen (open, money, ads) and TypeHit (none, hit, new1).
constexpr int32_t kTypeOpenCount = 3;
constexpr int32_t kTypeHitCount = 3;

// A missing key leaves the field as it was; a value of the wrong type makes get throw, and that
// passes up to the caller.
template <typename T> void ReadMember(const nlohmann::json& json, const char* key, T& field)
{
    const auto found = json.find(key);
    if (found != json.end()) field = found->get<T>();
}

// A number that does not fit its field keeps the field's value: one bad number must
// not cost the rest of the entry, let alone the whole list.
void ReadNumber(const nlohmann::json& json, const char* key, int32_t& field, const std::string& id)
{
    try {
        JsonNumber::ReadMember(json, key, field);
    } catch (const nlohmann::json::out_of_range& e) {
        engine::Debug::LogWarning("Catalogue entry " + engine::Debug::Cut(id) + ": " + e.what() + "; using " +
                                  std::to_string(field));
    }
}

template <typename Enum>
void ReadEnum(const nlohmann::json& json, const char* key, Enum& field, int32_t count, const std::string& id)
{
    // Starts from the field's own value, so a missing key or a number that does not fit leaves
    // that value to go through the range check.
    int32_t number = static_cast<int32_t>(field);
    ReadNumber(json, key, number, id);
    // With a count of 3, numbers 0 to 2 are taken; 3 or -1 leaves the field and logs a warning.
    if (number >= 0 && number < count) {
        field = static_cast<Enum>(number);
        return;
    }
    engine::Debug::LogWarning("Catalogue entry " + engine::Debug::Cut(id) + ": " + key + " " + std::to_string(number) +
                              " is not a known value; using " + std::to_string(static_cast<int32_t>(field)));
}

} // namespace

std::string OnePlateTrackInfo::nameSong() const { return TrackTitles::Get(nameFileMp3); }

void to_json(nlohmann::ordered_json& json, const OnePlateTrackInfo& info)
{
    json = nlohmann::ordered_json::object();
    json["nameFileMp3"] = info.nameFileMp3;
    json["dontUseThisTrack"] = info.dontUseThisTrack;
    json["isDownloadTrack"] = info.isDownloadTrack;
    json["lastScore"] = info.lastScore;
    json["moneyForOpen"] = info.moneyForOpen;
    json["siblingIndex"] = info.siblingIndex;
    json["countStars"] = info.countStars;
    json["typeTheme"] = static_cast<int32_t>(info.typeTheme);
    json["typeOpen"] = static_cast<int32_t>(info.typeOpen);
    json["typeHit"] = static_cast<int32_t>(info.typeHit);
}

void from_json(const nlohmann::json& json, OnePlateTrackInfo& info)
{
    // find() on a value that is no object finds nothing, so without this check a stray number
    // would pass as an entry of defaults.
    if (!json.is_object()) throw nlohmann::json::type_error::create(302, "a catalogue entry is not an object", &json);
    info = OnePlateTrackInfo{};
    // Read first because the warnings below name the entry by it.
    ReadMember(json, "nameFileMp3", info.nameFileMp3);
    ReadMember(json, "dontUseThisTrack", info.dontUseThisTrack);
    ReadMember(json, "isDownloadTrack", info.isDownloadTrack);
    ReadNumber(json, "lastScore", info.lastScore, info.nameFileMp3);
    ReadNumber(json, "moneyForOpen", info.moneyForOpen, info.nameFileMp3);
    ReadNumber(json, "siblingIndex", info.siblingIndex, info.nameFileMp3);
    ReadNumber(json, "countStars", info.countStars, info.nameFileMp3);
    ReadEnum(json, "typeTheme", info.typeTheme, kTypeThemeCount, info.nameFileMp3);
    ReadEnum(json, "typeOpen", info.typeOpen, kTypeOpenCount, info.nameFileMp3);
    ReadEnum(json, "typeHit", info.typeHit, kTypeHitCount, info.nameFileMp3);
}
