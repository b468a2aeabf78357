/*
 * Logs an ad event with the analytics service and, when its name is in a fixed table, also calls
 * the matching counter method of the user-properties tracker. The table maps names to member
 * functions, so another counted event needs only a row.
 */
#include "game/ads/AdAnalytics.h"
#include "game/services/AnalyticService.h"
#include "game/services/UserPropertiesTracker.h"
#include <map>

namespace Quorvex::Utils {

namespace {
using Counter = void (UserPropertiesTracker::*)();

const std::map<std::string, Counter>& Counters()
{
    static const std::map<std::string, Counter> counters{
        {"fullads_click", &UserPropertiesTracker::AddInterstitialClickCount},
        {"fullads_show", &UserPropertiesTracker::AddInterstitialShowCount},
        {"fullads_finish", &UserPropertiesTracker::AddInterstitialFinishCount},
        {"videoads_click", &UserPropertiesTracker::AddRewardVideoClickCount},
        {"videoads_show", &UserPropertiesTracker::AddRewardVideoShowCount},
        {"videoads_finish", &UserPropertiesTracker::AddRewardVideoFinishCount},
        {"bannerads_show", &UserPropertiesTracker::AddBannerAdsShowCount},
        {"bannerads_click", &UserPropertiesTracker::AddBannerAdsClickCount},
    };
    return counters;
}
} // namespace

void AdAnalytics::Report(const std::string& name, const AdEventParams* params)
{
    engine::ParamMap map;
    if (params)
        for (const auto& [key, value] : *params) map.Set(key, value);
    // Logging comes before the table lookup, so names without a counter are logged too. Null
    // parameters stay null instead of becoming an empty map.
    AnalyticService::Instance()->LogEvent(name, params ? &map : nullptr, ANALYTIC_MODULE::ALL_EXCLUDE_ATTRIBUTION);
    const auto counter = Counters().find(name);
    if (counter == Counters().end()) return;
    // With no tracker registered the count is skipped.
    if (auto* tracker = UserPropertiesTracker::Registered()) (tracker->*counter->second)();
}

} // namespace Quorvex::Utils
