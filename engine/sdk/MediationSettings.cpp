/*
 * Turns the ad network's JSON settings into a MediationSettings. Load reads the file and hands its
 * text to Parse, which starts from the struct's defaults and overwrites only the keys it finds.
 * Problems inside Parse travel as exceptions up to its own catch, so callers see an empty result
 * and an error text.
 */
#include "engine/sdk/MediationSettings.h"
#include "engine/storage/File.h"
#include <nlohmann/json.hpp>

namespace engine {

namespace {
using nlohmann::json;

// A null counts as missing and keeps the default. A value of the wrong type throws from get, which
// ends the whole Parse.
template <typename T> void Read(const json& j, const char* key, T& value)
{
    if (j.contains(key) && !j.at(key).is_null()) value = j.at(key).get<T>();
}

// Code and description are read separately, so {"code": 7} changes the code and keeps the default
// description.
void ReadError(const json& j, const char* key, MediationError& error)
{
    if (!j.contains(key)) return;
    Read(j.at(key), "code", error.code);
    Read(j.at(key), "description", error.description);
}

double Share(double value) { return value < 0.0 ? 0.0 : (value > 1.0 ? 1.0 : value); }
} // namespace

std::optional<MediationSettings> MediationSettings::Parse(const std::string& text, std::string& error)
{
    MediationSettings s;
    try {
        const json j = json::parse(text);
        // A bare array or number is valid JSON but contains no keys, so without this check it
        // would pass as a full set of defaults.
        if (!j.is_object()) throw std::runtime_error("the settings are not a JSON object");
        Read(j, "network", s.network);
        Read(j, "fill_rate", s.fillRate);
        Read(j, "show_fail_rate", s.showFailRate);
        Read(j, "interstitial_load_seconds", s.interstitialLoadSeconds);
        Read(j, "rewarded_load_seconds", s.rewardedLoadSeconds);
        Read(j, "rewarded_retry_seconds", s.rewardedRetrySeconds);
        Read(j, "banner_load_seconds", s.bannerLoadSeconds);
        Read(j, "open_seconds", s.openSeconds);
        Read(j, "interstitial_seconds", s.interstitialSeconds);
        Read(j, "rewarded_seconds", s.rewardedSeconds);
        Read(j, "close_button_seconds", s.closeButtonSeconds);
        // Written out because the field is optional: missing or null leaves it unset, which
        // differs from 0, a viewer who closes at once.
        if (j.contains("viewer_closes_after") && !j.at("viewer_closes_after").is_null())
            s.viewerClosesAfter = j.at("viewer_closes_after").get<double>();
        Read(j, "reward_after_close", s.rewardAfterClose);
        Read(j, "init_fails", s.initFails);
        Read(j, "seed", s.seed);
        Read(j, "advertiser_id", s.advertiserId);
        ReadError(j, "no_fill_error", s.noFill);
        ReadError(j, "no_network_error", s.noNetwork);
        ReadError(j, "show_error", s.showError);
    } catch (const std::exception& e) {
        error = e.what();
        return std::nullopt;
    }
    // Shares out of range are pulled in, not refused: a fill_rate of 1.5 becomes 1, and -0.2
    // becomes 0.
    s.fillRate = Share(s.fillRate);
    s.showFailRate = Share(s.showFailRate);
    return s;
}

std::optional<MediationSettings> MediationSettings::Load(const std::string& path, std::string& error)
{
    auto text = File::ReadAllText(path);
    if (!text) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    auto settings = Parse(*text, error);
    if (!settings) error = path + ": " + error;
    return settings;
}

} // namespace engine
