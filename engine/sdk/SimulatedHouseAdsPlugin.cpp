/*
 * Imitates the plug-in's string interface: CallStatic picks the action by method name, and results
 * come back later as texts through onEventText, queued in answers_. SetAdsId has to come before
 * InitialAds, and InitialAds before any show, or the answer is an error text. Unknown classes and
 * methods throw at once.
 */
#include "engine/sdk/SimulatedHouseAdsPlugin.h"
#include "engine/sdk/MediationTypes.h"

namespace engine {

int SimulatedHouseAdsPlugin::CallStatic(const std::string& className, const std::string& method,
                                        const std::string& argument)
{
    if (className != kClassName) throw SdkError("no plug-in class " + className);
    const bool secret = method == "ActiveHostApp" || method == "InitialAds";
    // Recorded before the method is recognized, so a call that then throws is listed too. A
    // 40-character secret appears as "InitialAds (40 characters)".
    calls_.push_back(method + (secret ? " (" + std::to_string(argument.size()) + " characters)" : " " + argument));
    if (method == "ActiveHostApp") {
        hostParams_ = argument;
        return 1;
    }
    if (method == "SetAdsId") {
        adsId_ = argument;
    } else if (method == "InitialAds") {
        // Worked out anew on each call, so a later InitialAds with an empty argument stops a
        // started plug-in.
        started_ = !argument.empty() && !adsId_.empty();
        const bool ok = started_;
        answers_.Later(0.0, [this, ok] { onEventText(ok ? "Cpro_loaded" : "Cpro_init_fail"); });
    } else if (method == "ShowIntertitialAds") {
        Show("fullads");
    } else if (method == "ShowRewardAds") {
        Show("videoads");
    } else if (method == "ShowBannerAds") {
        // started_ is read when the answer runs, not when the banner is asked for, and fill plays
        // no part.
        answers_.Later(0.0, [this] { onEventText(started_ ? "bannerads_show" : "Cpro_error not started"); });
    } else if (method != "SetCurrentBundleId" && method != "SetCurrentAppName" && method != "SetCurrentVersion") {
        throw SdkError("no plug-in method " + method);
    }
    return 0;
}

void SimulatedHouseAdsPlugin::Show(const std::string& kind)
{
    // The reason is settled now and copied into the answer, so a later change of started_ or fill
    // does not alter it.
    if (!started_ || !fill) {
        const std::string why = started_ ? " no promotion to show" : " the plug-in was not started";
        answers_.Later(0.0, [this, kind, why] { onEventText(kind + "_error" + why); });
        return;
    }
    answers_.Later(0.0, [this, kind] { onEventText(kind + "_show"); });
    // With adSeconds at 3, the end and close texts are both due 3 seconds after the call, queued
    // in that order.
    answers_.Later(adSeconds, [this, kind] { onEventText(kind + "_end"); });
    answers_.Later(adSeconds, [this, kind] { onEventText(kind + "_close"); });
}

} // namespace engine
