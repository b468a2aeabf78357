/*
 * Loads one language's grid into a key table and answers lookups from it. Choosing a language
 * fills the table, stores the choice in PlayerPrefs and then raises the change event, so listeners
 * already find the new texts. Awake runs the same path with the stored or system language.
 */
#include "game/screens/LocalText.h"
#include "engine/device/SystemLanguage.h"
#include "engine/log/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/Resources.h"
#include "game/core/SafetyAction.h"
#include "game/screens/LocalizationGrid.h"

void LocalText::Awake()
{
    inst = this;
    // Only a root object can be kept across scene loads; one with a parent shares its parent's
    // fate.
    if (!gameObject()->transform()->parent()) engine::SceneManager::DontDestroyOnLoad(gameObject());
    // The stored choice is read before anything is stored, so it survives the launch.
    SetLocalizationName(GetLocalization());
}

void LocalText::OnDestroy()
{
    if (inst == this) inst = nullptr;
}

void LocalText::SetLocalizationName(const std::string& language)
{
    if (LoadTable(language)) {
        localization_ = language;
        SetLocalization(language);
    } else if (language != DefaultLocalizationName) {
        engine::Debug::LogWarning("Localization: no texts for " + language + ", English is shown");
        // Calls this method again with English, which stores "English" and raises the event. The
        // requested language must therefore be stored afterwards, and listeners hear the event
        // twice. Localization() then says English while the stored choice keeps the requested
        // name.
        LoadDefault();
        // Asked again first at the next launch.
        SetLocalization(language);
    } else {
        engine::Debug::LogError("Localization: the English texts are missing");
        // Without this the previous language's texts would stay on screen under the English name.
        table_.clear();
        localization_ = language;
        SetLocalization(language);
    }
    SafetyAction::SafeInvoke(actionChangeLocalization);
}

bool LocalText::LoadTable(const std::string& language)
{
    auto text = engine::Resources::LoadText(LocalizationPath + language);
    // Leaves before the table is cleared, so a missing file keeps the texts already loaded.
    if (!text) return false;
    table_.clear();
    LocalizationGrid grid = LocalizationGrid::Parse(*text, LocalizationPath + language);
    // Row 0 is skipped as the heading, and column 0 holds the keys.
    for (size_t row = 1; row < grid.rows().size(); ++row) {
        const std::string& key = grid.Cell(row, 0);
        for (size_t column = 1; column < grid.columns(); ++column) {
            const std::string& cell = grid.Cell(row, column);
            if (key.empty() || cell.empty()) continue;
            // emplace doesn't overwrite, so the first text for a key stays and a repeated one is
            // only logged.
            if (!table_.emplace(key, cell).second) engine::Debug::LogError("Key " + key + " already exist");
        }
    }
    return true;
}

void LocalText::LoadDefault() { SetLocalizationName(DefaultLocalizationName); }

std::string LocalText::WithLineBreaks(std::string text)
{
    // The files write a line break as a backslash and an n. Those two characters become one, so
    // the search goes on right after it.
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

std::string LocalText::ErrorText(const std::string& key) { return "[ERROR KEY " + key + "]"; }

std::string LocalText::GetTextByKeyWithLocalize(const std::string& key, const std::string& language) const
{
    if (key.empty() || language.empty()) return EmptyText;
    auto it = table_.find(key);
    if (it == table_.end()) return ErrorText(key);
    return WithLineBreaks(it->second);
}

std::string LocalText::GetTextByKey(const std::string& key) const
{
    return WithLineBreaks(GetTextByKeyWithLocalize(key, localization_));
}

std::string LocalText::Get(const std::string& key) { return inst ? inst->GetTextByKey(key) : ErrorText(key); }

std::string LocalText::GetLocalization() const
{
    return engine::PlayerPrefs::GetString(keyLocalization, engine::SystemLanguage::Name());
}

void LocalText::SetLocalization(const std::string& language)
{
    engine::PlayerPrefs::SetString(keyLocalization, language);
}

// Returns the keys of the loaded table, not language names, sorted and without repeats because
// they come from a map.
std::vector<std::string> LocalText::GetLocalizations() const
{
    std::vector<std::string> keys;
    for (const auto& [key, text] : table_) keys.push_back(key);
    return keys;
}

// Reads the file again instead of the table, so the keys keep the file's order, and repeated keys
// or keys without a text are included.
std::vector<std::string> LocalText::GetLocalizationKeys() const
{
    std::vector<std::string> keys;
    auto text = engine::Resources::LoadText(LocalizationPath + localization_);
    if (!text) return keys;
    LocalizationGrid grid = LocalizationGrid::Parse(*text, LocalizationPath + localization_);
    for (size_t row = 1; row < grid.rows().size(); ++row)
        if (!grid.Cell(row, 0).empty()) keys.push_back(grid.Cell(row, 0));
    return keys;
}
