/*
 * Offers typed settings by key on top of one shared PrefsDatabase. Nearly every call goes through
 * Database(), which opens the file when needed and compares its path with the current data folder
 * each time. Typed getters share ReadAs, while All and Put carry values with their types intact.
 */
#include "engine/storage/PlayerPrefs.h"

#include "engine/storage/Application.h"
#include "engine/storage/PrefsDatabase.h"

#include <memory>

namespace engine {

namespace {

std::unique_ptr<PrefsDatabase>& Slot()
{
    static std::unique_ptr<PrefsDatabase> database;
    return database;
}

// The returned reference holds only until the data folder changes or Close is called, so fetch it
// anew for each use.
PrefsDatabase& Database()
{
    auto& database = Slot();
    const std::string path = PlayerPrefs::DatabasePath();
    if (!database || database->path() != path) {
        // The old database goes first, so its destructor can write what still waits before the new
        // file is opened.
        database.reset();
        database = std::make_unique<PrefsDatabase>(path);
    }
    return *database;
}

template <typename T> T ReadAs(const std::string& key, const T& defaultValue)
{
    const auto value = Database().Read(key);
    if (!value) return defaultValue;
    // The stored type must match exactly: an int 5 read through GetFloat with default 1.5 gives
    // 1.5, not 5.0.
    const T* typed = std::get_if<T>(&*value);
    return typed ? *typed : defaultValue;
}

} // namespace

std::string PlayerPrefs::DatabasePath() { return Application::persistentDataPath() + "/prefs.sqlite"; }

void PlayerPrefs::SetInt(const std::string& key, int value) { Database().Write(key, value); }

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return ReadAs<int>(key, defaultValue); }

void PlayerPrefs::SetFloat(const std::string& key, float value) { Database().Write(key, value); }

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return ReadAs<float>(key, defaultValue); }

void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Database().Write(key, value); }

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue)
{
    return ReadAs<std::string>(key, defaultValue);
}

bool PlayerPrefs::HasKey(const std::string& key) { return Database().Has(key); }

std::vector<PlayerPrefs::Entry> PlayerPrefs::All()
{
    std::vector<Entry> entries;
    for (const std::string& key : Database().Keys())
        if (auto value = Database().Read(key)) entries.push_back({key, std::move(*value)});
    return entries;
}

void PlayerPrefs::Put(const Entry& entry) { Database().Write(entry.key, entry.value); }

void PlayerPrefs::DeleteKey(const std::string& key) { Database().Delete(key); }

void PlayerPrefs::DeleteAll() { Database().DeleteAll(); }

void PlayerPrefs::Save() { Database().Flush(); }

// Destroying the database also makes its last attempt to write waiting changes.
void PlayerPrefs::Close() { Slot().reset(); }

} // namespace engine
