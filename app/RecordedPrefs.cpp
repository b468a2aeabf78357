/*
 * Converts the stored settings to JSON and back. The letter in each entry, not the look of the
 * JSON value, decides the type on the way back, so both functions must use the same letters.
 */
#include "app/RecordedPrefs.h"
#include "engine/storage/PlayerPrefs.h"

using engine::PlayerPrefs;

nlohmann::ordered_json RecordedPrefs::Snapshot()
{
    nlohmann::ordered_json entries = nlohmann::ordered_json::array();
    for (const PlayerPrefs::Entry& e : PlayerPrefs::All()) {
        // A value holds one type at a time, so at most one of these three tests adds an entry.
        if (const int* i = std::get_if<int>(&e.value)) entries.push_back({e.key, "i", *i});
        if (const float* f = std::get_if<float>(&e.value)) entries.push_back({e.key, "f", *f});
        if (const std::string* s = std::get_if<std::string>(&e.value)) entries.push_back({e.key, "s", *s});
    }
    return entries;
}

bool RecordedPrefs::Restore(const nlohmann::ordered_json& entries, std::string& error)
{
    // Null means the recording has no settings: nothing is written, and that is a success.
    if (entries.is_null()) return true;
    try {
        for (const auto& e : entries) {
            const std::string kind = e.at(1).get<std::string>();
            PlayerPrefs::Entry entry{e.at(0).get<std::string>(), 0};
            if (kind == "i")
                entry.value = e.at(2).get<int>();
            else if (kind == "f")
                entry.value = e.at(2).get<float>();
            else if (kind == "s")
                entry.value = e.at(2).get<std::string>();
            else
                throw std::invalid_argument("kind " + kind);
            // Entries go in one by one, and a bad one skips the Save below.
            PlayerPrefs::Put(entry);
        }
    } catch (const std::exception& ex) {
        error = std::string("the recording's stored settings are unreadable (") + ex.what() + ")";
        return false;
    }
    PlayerPrefs::Save();
    return true;
}
