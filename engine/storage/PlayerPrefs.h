#pragma once

#include <string>
#include <variant>
#include <vector>

namespace engine {

// The player's small settings and counters, by key. Backed by "prefs.sqlite" in the
// data folder; opened on first use (and again if the data folder changes). A value
// read with a getter of another type than it was stored with reads as the default.
class PlayerPrefs {
public:
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0.f);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");

    static bool HasKey(const std::string& key);
    // Every stored setting with its value (a recorded run keeps them, its replay puts them back).
    struct Entry {
        std::string key;
        std::variant<int, float, std::string> value;
    };
    static std::vector<Entry> All();
    static void Put(const Entry& entry);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Every write is already committed; this also folds the log into the main file.
    static void Save();

    // Closes the file; the next call opens it again. For tests and for leaving.
    static void Close();
    static std::string DatabasePath();
};

} // namespace engine
