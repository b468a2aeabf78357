#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace Quorvex::Utils {

// The settings asset: build-tool fields and the few the game reads (ad flags and key,
// attribution key, log switch, debug tools). A key missing from the file keeps its default.
struct InitialSettingData {
    std::string android_product_name;
    std::string android_company_name;
    std::string android_bundle_id;
    std::string android_build_version;
    std::string android_scripting_define_symbol = "QRV_ADS;QRV_ANALYTICS;QRV_CLOUD;QRV_ATTRIBUTION";
    std::string android_path_export_folder;
    std::string android_path_android_sdk;
    std::string android_project_android_name = "BuildGame";
    std::string android_script_pc = "build_win.bat";
    std::string android_script_mac = "build_mac.bash";
    bool is_banner_active = true;
    bool is_intertitial_reward_active = true;
    std::string android_name_apk;
    std::string ios_product_name;
    std::string ios_company_name;
    std::string ios_bundle_id;
    std::string ios_build_version = "1.0.0";
    std::string ios_scripting_define_symbol = "QRV_ADS;QRV_ANALYTICS;QRV_CLOUD;QRV_ATTRIBUTION";
    std::string ios_team_developer_id;
    std::string mediation_android_key;
    std::string mediation_ios_key;
    std::string attribution_dev_key;
    std::string attribution_ios_itune_app_id;
    bool enable_attribution = true;
    bool enable_log_analytics = true;
    bool enable_gm_tool = false;

    // Throws nlohmann::json::exception when the text is not JSON or a field has the wrong
    // type; gives nothing when the JSON is not an object. The keys come in as secrets.
    static std::optional<InitialSettingData> FromJson(const std::string& text);
    // Keys the environment gives (ZS_MEDIATION_KEY, ZS_ATTRIBUTION_DEV_KEY) replace the file's.
    void ApplyEnvironment();
    void RegisterSecrets() const;
};

} // namespace Quorvex::Utils
