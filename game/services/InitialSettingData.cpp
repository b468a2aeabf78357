/*
 * Builds the settings in three steps: fields present in the JSON replace the defaults, environment
 * values replace three of the keys, and the resulting keys are registered with engine::Secrets.
 * Registration comes last because an earlier call would miss a key supplied by the environment.
 */
#include "game/services/InitialSettingData.h"
#include "engine/log/Secrets.h"

namespace Quorvex::Utils {

namespace {
template <typename T> void Read(const nlohmann::json& json, const char* key, T& field)
{
    // A missing key and an explicit null both leave the field as it was, so "enable_gm_tool": null
    // keeps false. A wrong type makes get throw: the number 1 is not accepted for a bool.
    if (auto it = json.find(key); it != json.end() && !it->is_null()) field = it->get<T>();
}

void Override(std::string& field, const char* variable)
{
    // An empty result keeps the value from the file, so a variable cannot be used to blank a key.
    if (auto value = engine::Secrets::FromEnvironment(variable); !value.empty()) field = value;
}
} // namespace

std::optional<InitialSettingData> InitialSettingData::FromJson(const std::string& text)
{
    const auto json = nlohmann::json::parse(text);
    // Valid JSON such as [] would find no keys below and pass as a struct full of defaults;
    // returning nothing lets the caller treat it as an error.
    if (!json.is_object()) return std::nullopt;
    InitialSettingData d;
    Read(json, "android_product_name", d.android_product_name);
    Read(json, "android_company_name", d.android_company_name);
    Read(json, "android_bundle_id", d.android_bundle_id);
    Read(json, "android_build_version", d.android_build_version);
    Read(json, "android_scripting_define_symbol", d.android_scripting_define_symbol);
    Read(json, "android_path_export_folder", d.android_path_export_folder);
    Read(json, "android_path_android_sdk", d.android_path_android_sdk);
    Read(json, "android_project_android_name", d.android_project_android_name);
    Read(json, "android_script_pc", d.android_script_pc);
    Read(json, "android_script_mac", d.android_script_mac);
    Read(json, "is_banner_active", d.is_banner_active);
    Read(json, "is_intertitial_reward_active", d.is_intertitial_reward_active);
    Read(json, "android_name_apk", d.android_name_apk);
    Read(json, "ios_product_name", d.ios_product_name);
    Read(json, "ios_company_name", d.ios_company_name);
    Read(json, "ios_bundle_id", d.ios_bundle_id);
    Read(json, "ios_build_version", d.ios_build_version);
    Read(json, "ios_scripting_define_symbol", d.ios_scripting_define_symbol);
    Read(json, "ios_team_developer_id", d.ios_team_developer_id);
    Read(json, "mediation_android_key", d.mediation_android_key);
    Read(json, "mediation_ios_key", d.mediation_ios_key);
    Read(json, "attribution_dev_key", d.attribution_dev_key);
    Read(json, "attribution_ios_itune_app_id", d.attribution_ios_itune_app_id);
    Read(json, "enable_attribution", d.enable_attribution);
    Read(json, "enable_log_analytics", d.enable_log_analytics);
    Read(json, "enable_gm_tool", d.enable_gm_tool);
    d.ApplyEnvironment();
    d.RegisterSecrets();
    return d;
}

void InitialSettingData::ApplyEnvironment()
{
    // Only these three fields can be overridden; the others come from the file or their defaults.
    Override(mediation_android_key, "ZS_MEDIATION_KEY");
    Override(mediation_ios_key, "ZS_MEDIATION_IOS_KEY");
    Override(attribution_dev_key, "ZS_ATTRIBUTION_DEV_KEY");
}

void InitialSettingData::RegisterSecrets() const
{
    // Registers what the keys hold at this moment, so code that changes a key afterwards must call
    // this again.
    engine::Secrets::Register(mediation_android_key);
    engine::Secrets::Register(mediation_ios_key);
    engine::Secrets::Register(attribution_dev_key);
}

} // namespace Quorvex::Utils
