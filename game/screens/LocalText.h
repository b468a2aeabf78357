#pragma once
#include "engine/event/Event.h"
#include "engine/scene/MonoBehaviour.h"
#include <map>
#include <string>
#include <vector>

// The texts of the player's language by key, read from "Localization/<Language>".
// Kept across scene loads. A language without a file falls back to English.
class LocalText : public engine::MonoBehaviour {
public:
    static inline LocalText* inst = nullptr;

    static constexpr const char* DefaultLocalizationName = "English";
    static inline std::string LocalizationPath = "Localization/";
    static constexpr const char* keyLocalization = "localization";

    // Raised after the language changed, so labels on screen can show the new texts.
    engine::Event<> actionChangeLocalization;

    const std::string& Localization() const { return localization_; }
    void SetLocalizationName(const std::string& language);

    std::string GetTextByKey(const std::string& key) const;
    std::string GetTextByKeyWithLocalize(const std::string& key, const std::string& language) const;
    // The stored language, or the system's when none is stored.
    std::string GetLocalization() const;
    void SetLocalization(const std::string& language);
    std::vector<std::string> GetLocalizations() const;
    std::vector<std::string> GetLocalizationKeys() const;
    void LoadDefault();

    // The label a missing key shows, and the one an empty key shows.
    static std::string ErrorText(const std::string& key);
    static constexpr const char* EmptyText = "[EMPTY]";
    // Works headless too: the current text or the key's error text.
    static std::string Get(const std::string& key);

    void Awake() override;
    void OnDestroy() override;

private:
    bool LoadTable(const std::string& language);
    static std::string WithLineBreaks(std::string text);

    std::string localization_ = DefaultLocalizationName;
    std::map<std::string, std::string> table_;
};
