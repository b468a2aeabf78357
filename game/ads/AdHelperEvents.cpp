// The ad manager's events: one sender per event, each with its parameters.
#include "game/ads/AdAnalytics.h"
#include "game/ads/AdHelper.h"

namespace Quorvex::Utils {

// The senders below end here, directly or through SendVideo: the event goes to analytics first,
// then to the onAdEvent listeners with the same pointer. The parameters belong to the caller,
// often to its stack, so a listener that needs them after the call must copy them.
void AdHelper::Send(const std::string& name, const AdEventParams* params)
{
    AdAnalytics::Report(name, params);
    onAdEvent(name, params);
}

// Rebuilds the shared allParamsDics for each event, so a pointer kept from an earlier video event
// shows the newer values. Continue with RewardVideoAds sends reward "Continue" and ClickType
// "RewardAds".
void AdHelper::SendVideo(const std::string& name, RewardType reward, ClickShowAdsType kind)
{
    // Shown and finished videos reuse one map instead of making one per event.
    allParamsDics.clear();
    // The entries are appended, so without the clear a second event would carry four of them
    // instead of two.
    allParamsDics.emplace_back("reward", ConvertTypeReward(reward));
    allParamsDics.emplace_back("ClickType", ConvertTypeClick(kind));
    Send(name, &allParamsDics);
}

void AdHelper::EventFullAds_Enter() { Send("fullads_enter"); }

void AdHelper::EventFullAds_Click() { Send("fullads_click"); }

void AdHelper::EventFullAds_Request() { Send("fullads_request"); }

void AdHelper::EventFullAds_User_All_Show() { Send("fullads_user_all_show"); }

void AdHelper::EventFullAds_Request_Finish() { Send("fullads_request_finish"); }

void AdHelper::EventFullAds_Request_Fail(const std::string& error)
{
    // The local list lives until Send returns, which covers both the report and the listeners.
    const AdEventParams params{{"Error", error}};
    Send("fullads_request_fail", &params);
}

void AdHelper::EventFullAds_Show(ClickShowAdsType kind)
{
    // ClickType separates an interstitial the game asked for ("Intertitial") from one standing in
    // for a rewarded video ("NoRewardCallIntertitial") under the same event name.
    const AdEventParams params{{"ClickType", ConvertTypeClick(kind)}};
    Send("fullads_show", &params);
}

void AdHelper::EventFullAds_Finish(ClickShowAdsType kind)
{
    const AdEventParams params{{"ClickType", ConvertTypeClick(kind)}};
    Send("fullads_finish", &params);
}

void AdHelper::EventFullAds_Fail_Load() { Send("fullads_fail_load"); }

void AdHelper::EventVideoAds_Enter() { Send("videoads_enter"); }

void AdHelper::EventVideoAds_Click(RewardType reward)
{
    // A click carries only the reward; the kind of ad is added by the shown and finished events.
    const AdEventParams params{{"reward", ConvertTypeReward(reward)}};
    Send("videoads_click", &params);
}

void AdHelper::EventVideoAds_Show(RewardType reward, ClickShowAdsType kind)
{
    SendVideo("videoads_show", reward, kind);
}

void AdHelper::EventVideoAds_End() { Send("videoads_end"); }

void AdHelper::EventVideoAds_Finish(RewardType reward, ClickShowAdsType kind)
{
    SendVideo("videoads_finish", reward, kind);
}

void AdHelper::EventVideoAds_Fail_Load() { Send("videoads_fail_load"); }

void AdHelper::EventBannerAds_Show() { Send("bannerads_show"); }

void AdHelper::EventBannerAds_Click() { Send("bannerads_click"); }

} // namespace Quorvex::Utils
