/*
 * Keeps the record, best result and current level in PlayerPrefs, with the last two as decimal
 * text that reads as 0 when absent or malformed. SetStartSetting seeds the record once; the
 * setters then build on the stored values.
 */
#include "game/progress/SaveManager.h"

#include "engine/storage/PlayerPrefs.h"
#include "game/progress/SaturatingAdd.h"

#include <charconv>
#include <string>

using engine::PlayerPrefs;

namespace {

const char* const kStartSetting = "StartSetting_2";
const char* const kRecordLevel = "RecordLevel";
const char* const kBestResult = "BestResult";
const char* const kCurrentLevel = "CurrentLevel";

// The whole text as a decimal number of type T, else 0.
template <typename T> T ParseDecimal(const std::string& text)
{
    // The whole text must be the number: "12" gives 12, while "12a", " 12" and a value too large
    // for T give 0.
    T value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return (error == std::errc() && stop == end) ? value : 0;
}

} // namespace

void SaveManager::SetStartSetting()
{
    if (PlayerPrefs::GetInt(kStartSetting, 0) == 1) return;
    // Starting at -1 lets a first result of 0 count as a record; reload skips the comparison,
    // which -1 would fail against the default 0.
    SetRecord(-1.f, true);
    // Set after the record, so a launch cut short before this point seeds it again.
    PlayerPrefs::SetInt(kStartSetting, 1);
    PlayerPrefs::Save();
}

void SaveManager::SetRecord(float value, bool reload)
{
    if (reload || value > GetRecord()) PlayerPrefs::SetFloat(kRecordLevel, value);
}

float SaveManager::GetRecord() { return PlayerPrefs::GetFloat(kRecordLevel, 0.f); }

bool SaveManager::SetBest(int64_t value)
{
    if (value <= GetBest()) return false;
    PlayerPrefs::SetString(kBestResult, std::to_string(value));
    return true;
}

int64_t SaveManager::GetBest() { return ParseDecimal<int64_t>(PlayerPrefs::GetString(kBestResult, "")); }

// The argument is a step, not a level: at level 4, passing 1 stores 5.
void SaveManager::SetCurrentLevel(int32_t delta)
{
    PlayerPrefs::SetString(kCurrentLevel, std::to_string(SaturatingAdd(GetCurrentLevel(), delta)));
}

int32_t SaveManager::GetCurrentLevel() { return ParseDecimal<int32_t>(PlayerPrefs::GetString(kCurrentLevel, "")); }
