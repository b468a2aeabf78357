/*
 * Runs ad requests against lists of providers and turns the providers' events into the caller's
 * callbacks and analytics events. Initialize creates and subscribes the providers; once they have
 * all reported in, the ready ones fill the lists that requests are served from. A request stores
 * its callbacks, asks the first provider and starts a timer; later events stop the timer, try the
 * next provider or settle the request. Both ad kinds share clickShowAdsType, and a stalled or
 * failed video can pass its callbacks to an interstitial, so a change to one path affects the
 * other.
 */
#include "game/ads/AdHelper.h"
#include "engine/log/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdk/MediationSdk.h"
#include "game/ads/AdsBannerSize.h"
#include "game/ads/AdsMediationNetwork.h"
#include "game/core/Development.h"

namespace Quorvex::Utils {

namespace {
void Log(const std::string& line) { Development::Log("Ads - " + line, 3); }
const char* Text(bool b) { return b ? "True" : "False"; }

// Runs a held callback; a copy, since the callback may start the next request.
void Run(const AdHelper::Callback& callback)
{
    if (!callback) return;
    // ShowInterstitial assigns over the held members; without the copy that would destroy the
    // function object while it is still running.
    AdHelper::Callback copy = callback;
    copy();
}
} // namespace

AdHelper* AdHelper::Instance()
{
    if (!instance) engine::Debug::LogError("Adhelper instance is null, is this an error?");
    return instance;
}

void AdHelper::Awake()
{
    // The first manager keeps the slot and a later one removes itself before touching it.
    if (instance && instance != this) {
        engine::Object::Destroy(this);
        return;
    }
    instance = this;
    allParamsDics.reserve(3);
}

void AdHelper::OnDestroy()
{
    // Only the registered manager clears the slot, so destroying a duplicate leaves the first one
    // reachable.
    if (instance == this) instance = nullptr;
}

void AdHelper::OnApplicationPause(bool paused)
{
    for (auto& [name, provider] : adsProvidersMap) provider->OnApplicationPaused(paused);
}

std::unique_ptr<AdsProvider> AdHelper::CreateProvider(const std::string& name)
{
    if (name != AdsMediationNetwork::NAME) return nullptr;
    return std::make_unique<AdsMediationNetwork>(engine::MediationSdk::Current());
}

void AdHelper::Initialize(const std::string& appKey, UserPropertiesTracker* /*tracker*/)
{
    if (initialized) return;
    initialized = true;
    if (!adsProvidersMap.empty()) return;
    // The map is filled completely before any provider starts, because OnAdsProviderInitialized
    // compares its count with the map's size. Starting the first of two while the map held one
    // entry could end the wait too early.
    for (const std::string& name : adsProviders) {
        if (name != AdsMediationNetwork::NAME) continue;
        if (auto provider = CreateProvider(name)) adsProvidersMap[name] = std::move(provider);
    }
    nInitializedAdsProviders = 0;
    for (auto& [name, provider] : adsProvidersMap) {
        // Subscribing comes before starting, so an event raised during start-up is not missed.
        Subscribe(*provider);
        // The tracker stays with the manager: the providers are started without it.
        StartCoroutine(provider->Initialize(appKey, nullptr));
    }
    TimeOutIntertitialRoutine = {};
    TimeOutRewardAdsRoutine = {};
}

// Initialize gets here once per provider; a second subscription would run each handler twice per
// event. The handlers are bound to this object, which also owns the providers through
// adsProvidersMap.
void AdHelper::Subscribe(AdsProvider& p)
{
    p.OnInitialized.Add(this, &AdHelper::OnAdsProviderInitialized);
    p.OnInterstitialRequest.Add(this, &AdHelper::OnInterstitialRequest);
    p.OnInterstitialRequestFailed.Add(this, &AdHelper::OnInterstitialFailed);
    p.OnInterstitialRequestSuccess.Add(this, &AdHelper::OnInterstitialRequestSuccess);
    p.OnInterstitialShowSuccess.Add(this, &AdHelper::OnInterstitialShowSuccess);
    p.OnInterstitialShowFailed.Add(this, &AdHelper::OnInterstitialShowFailed);
    p.OnInterstitialClosed.Add(this, &AdHelper::OnInterstitialClosed);
    p.OnInterstitialRewareded.Add(this, &AdHelper::OnInterstitialRewareded);
    p.OnInterstitialClicked.Add(this, &AdHelper::OnInterstitialClicked);
    p.OnRewardVideoOpened.Add(this, &AdHelper::OnRewardVideoOpened);
    p.OnRewardVideoClosed.Add(this, &AdHelper::OnRewardVideoClosed);
    p.OnRewardedVideoAvailabilityChanged.Add(this, &AdHelper::OnRewardedVideoAvailabilityChanged);
    p.OnRewardedVideoAdStarted.Add(this, &AdHelper::OnRewardedVideoAdStarted);
    p.OnRewardedVideoAdEnded.Add(this, &AdHelper::OnRewardedVideoAdEnded);
    p.OnRewardedVideoAdRewarded.Add(this, &AdHelper::OnRewardVideoWatched);
    p.OnRewardedVideoAdShowFailed.Add(this, &AdHelper::OnRewardedVideoAdShowFailed);
    p.OnRewardedVideoAdClicked.Add(this, &AdHelper::OnRewardVideoClicked);
    p.OnBannerOpen.Add(this, &AdHelper::OnBannerOpen);
    p.OnBannerWatched.Add(this, &AdHelper::OnBannerWatched);
    p.OnBannerAdLoaded.Add(this, &AdHelper::OnBannerAdLoaded);
    p.OnBannerAdClicked.Add(this, &AdHelper::OnBannerAdClicked);
    p.OnBannerAdLoadFailed.Add(this, &AdHelper::OnBannerAdLoadFailed);
    p.OnBannerAdLeftApplication.Add(this, &AdHelper::OnBannerAdLeftAppApplication);
    p.OnBannerAdScreenDismissed.Add(this, &AdHelper::OnBannerAdScreenDismissed);
    p.OnBannerAdScreenPresented.Add(this, &AdHelper::OnBannerAdScreenPresented);
}

void AdHelper::OnAdsProviderInitialized()
{
    // Waits for the last provider: with two, the first report makes the count 1 and returns, the
    // second makes it 2 and goes on.
    if (++nInitializedAdsProviders < static_cast<int32_t>(adsProvidersMap.size())) return;
    // Walks adsProviders, not the map, so the configured order and not the alphabetical one
    // decides who is asked first. The lists hold plain pointers into adsProvidersMap, so its
    // entries must outlive them.
    for (const std::string& name : adsProviders) {
        auto it = adsProvidersMap.find(name);
        if (it == adsProvidersMap.end()) {
            Log("Ads provider " + name + " won't be used");
            continue;
        }
        if (it->second->IsInterstitialReady()) interstitialProviders.push_back(it->second.get());
        if (it->second->IsRewardVideoReady()) rewardVideoProviders.push_back(it->second.get());
    }
}

bool AdHelper::InterstitialVideoAvailable()
{
    // Being in the list only means the provider was ready when the lists were filled, so it is
    // asked again now.
    for (AdsProvider* p : interstitialProviders)
        if (p->IsInterstitialReady()) return true;
    return false;
}

bool AdHelper::RewardVideoAvailable()
{
    for (AdsProvider* p : rewardVideoProviders)
        if (p->IsRewardVideoAvailable()) return true;
    return false;
}

AdsProvider* AdHelper::GetAdsProvider(const std::string& name)
{
    auto it = adsProvidersMap.find(name);
    return it == adsProvidersMap.end() ? nullptr : it->second.get();
}

bool AdHelper::IsAdsProviderInitialized(const std::string& name)
{
    AdsProvider* p = GetAdsProvider(name);
    // Interstitial readiness alone decides the answer; an unknown name gives false.
    return p && p->IsInterstitialReady();
}

std::string AdHelper::ProviderName(const std::vector<AdsProvider*>& list, int32_t index) const
{
    // The provider indexes step past the end when the last provider fails, and events can arrive
    // while a list is empty, so a bad index gives an empty name.
    if (index < 0 || index >= static_cast<int32_t>(list.size())) return "";
    return list[static_cast<size_t>(index)]->Name();
}

void AdHelper::Restart(engine::RoutineHandle& handle, engine::Routine routine)
{
    // Overwriting the handle alone would leave the old timer running with nothing left to stop it.
    if (handle) StopCoroutine(handle);
    handle = StartCoroutine(std::move(routine));
}

// ---- interstitials ----

void AdHelper::ShowInterstitial(Callback success, Callback fail, ClickShowAdsType kind)
{
    Log("Trigger interstitial");
    EventFullAds_Enter();
    clickShowAdsType = kind;
    // Callbacks, retry count and timer are all set before the provider is asked, so an event
    // raised from inside its ShowInterstitial meets the new request's state.
    onIntertitialFailed = std::move(fail);
    onIntertitialWatched = std::move(success);
    indexIntertitialAdsRetry = 0;
    Restart(TimeOutIntertitialRoutine, TimeOutIntertitial());
    if (interstitialProviders.empty()) {
        Log("There is no interstitial provider");
        return;
    }
    EventFullAds_Click();
    EventFullAds_Request();
    iInterstitalProvider = 0;
    interstitialProviders[0]->ShowInterstitial();
    EventFullAds_User_All_Show();
}

engine::Routine AdHelper::TimeOutIntertitial()
{
    co_await engine::WaitForSeconds{3.f};
    // With no provider there is nobody to ask again, and the request just lapses.
    if (interstitialProviders.empty()) co_return;
    // Each retry starts again at the first provider, whatever OnInterstitialFailed had moved on
    // to.
    iInterstitalProvider = 0;
    ++indexIntertitialAdsRetry;
    interstitialProviders[0]->ShowInterstitial();
    // The count is 1, 2 and 3 after the waits ending at 3, 6 and 9 s, and each starts another
    // wait. At 12 s it is 4, which exceeds NumberRetryIntertitial, and the request fails.
    if (indexIntertitialAdsRetry <= NumberRetryIntertitial) {
        // The new handle replaces that of the routine now ending, so a show or close event stops
        // the wait that is really pending.
        TimeOutIntertitialRoutine = StartCoroutine(TimeOutIntertitial());
        co_return;
    }
    EventFullAds_Fail_Load();
    indexIntertitialAdsRetry = 0;
    StopCoroutine(TimeOutIntertitialRoutine);
    Run(onIntertitialFailed);
}

void AdHelper::OnInterstitialRequest()
{
    Log("OnInterstitialRequest");
    EventFullAds_Request_Fail("Request fail");
}

void AdHelper::OnInterstitialFailed()
{
    Log("Cannot open interstitial from ");
    StopCoroutine(TimeOutRewardAdsRoutine);
    indexTimeout = 0;
    // Moves on to the next provider, if there is one. With a single provider the index goes from 0
    // to 1 and nobody else is asked.
    ++iInterstitalProvider;
    if (iInterstitalProvider < static_cast<int32_t>(interstitialProviders.size())) {
        Log("Try to open interstitial from " + ProviderName(interstitialProviders, iInterstitalProvider));
        interstitialProviders[static_cast<size_t>(iInterstitalProvider)]->ShowInterstitial();
    } else {
        Log("Opening interstitial completely failed");
    }
    if (!onIntertitialFailed) return;
    Run(onIntertitialFailed);
    EventFullAds_Fail_Load();
}

void AdHelper::OnInterstitialRequestSuccess()
{
    Log("OnInterstitialRequestSuccess");
    EventFullAds_Request_Finish();
}

void AdHelper::OnInterstitialShowSuccess()
{
    Log("OnInterstitialShowSuccess");
    ++adsShown_;
    // Without this the next retry would ask for another ad while this one is on screen.
    StopCoroutine(TimeOutIntertitialRoutine);
    EventFullAds_Show(clickShowAdsType);
}

void AdHelper::OnInterstitialShowFailed()
{
    Log("OnInterstitialShowFailed");
    StopCoroutine(TimeOutIntertitialRoutine);
    EventFullAds_Fail_Load();
}

void AdHelper::OnInterstitialClosed()
{
    Log("OnInterstitialClosed");
    StopCoroutine(TimeOutIntertitialRoutine);
    // The finish event needs an index that still names a provider; the callback below runs either
    // way. For an interstitial standing in for a video, that callback is the video's own, which is
    // how the reward gets paid.
    if (iInterstitalProvider >= 0 && iInterstitalProvider < static_cast<int32_t>(interstitialProviders.size()))
        EventFullAds_Finish(clickShowAdsType);
    Run(onIntertitialWatched);
}

void AdHelper::OnInterstitialRewareded() { Log("OnInterstitialRewareded"); }

void AdHelper::OnInterstitialClicked() { Log("OnInterstitialClicked"); }

// ---- rewarded videos ----

void AdHelper::ShowRewardVideo(RewardType type, Callback watched, Callback failed)
{
    clickShowAdsType = ClickShowAdsType::RewardVideoAds;
    EventVideoAds_Enter();
    // A dropped request has already sent its enter event, but the callbacks and reward type of the
    // running one stay untouched.
    if (openingRewardVideo) return;
    onRewardVideoFailed = std::move(failed);
    onRewardVideoWatched = std::move(watched);
    typeReward = type;
    // Returns before openingRewardVideo is set, so that a later request is not dropped because of
    // this one.
    if (rewardVideoProviders.empty()) {
        Log("There is no rewarded video provider");
        return;
    }
    openingRewardVideo = true;
    // Cleared for each request; otherwise the end of an earlier video would make
    // OnRewardVideoClosed pay for this one.
    rewardVideoEnded_ = false;
    OpenRewardVideoFromFirst();
    ++indexTimeout;
    Restart(TimeOutRewardAdsRoutine, TimeOutVideoReward(indexTimeout));
}

void AdHelper::OpenRewardVideoFromFirst()
{
    EventVideoAds_Click(typeReward);
    Log("Opening rewarded video from " + ProviderName(rewardVideoProviders, 0));
    iRewardVideoProvider = 0;
    rewardVideoProviders[0]->ShowRewardVideo();
}

engine::Routine AdHelper::TimeOutVideoReward(int32_t countIndex)
{
    indexTimeout = countIndex;
    co_await engine::WaitForSeconds{3.f};
    // A changed counter retires this timer. If it waits with 1 and a newer request has raised the
    // counter to 2, or OnInterstitialFailed has reset it to 0, nothing more happens here.
    if (countIndex != indexTimeout) co_return;
    Log(std::string("Loading rewarded video time out ") + Text(openingRewardVideo) + " isOpen " +
        Text(openingRewardVideo) + " callback " + (onRewardVideoFailed ? "System.Action" : "null"));
    EventFullAds_Request_Fail("Time out");
    // The flag is already down if the video was rewarded, closed or given up during the wait.
    if (!openingRewardVideo) co_return;
    if (onRewardVideoFailed) {
        EventVideoAds_Fail_Load();
        ShowInterstitial(onRewardVideoWatched, onRewardVideoFailed, ClickShowAdsType::NoRewardCallIntertitial);
    }
    openingRewardVideo = false;
}

void AdHelper::OnRewardVideoOpened()
{
    Log("OnRewardVideoOpened");
    ++adsShown_;
    // The time-out may have lowered this flag already. It has to be up again, or
    // OnRewardVideoWatched would ignore the reward.
    openingRewardVideo = true;
    StopCoroutine(TimeOutRewardAdsRoutine);
    // Comes before the show event because it sets clickShowAdsType back, and the event carries
    // that kind.
    DropStandInInterstitial();
    EventVideoAds_Show(typeReward, clickShowAdsType);
}

void AdHelper::DropStandInInterstitial()
{
    // The video came on screen after its time-out had asked for an interstitial in its
    // place: the video is what the player watches, so the stand-in no longer reports.
    if (clickShowAdsType != ClickShowAdsType::NoRewardCallIntertitial) return;
    StopCoroutine(TimeOutIntertitialRoutine);
    onIntertitialWatched = nullptr;
    onIntertitialFailed = nullptr;
    clickShowAdsType = ClickShowAdsType::RewardVideoAds;
}

void AdHelper::OnRewardedVideoAdStarted()
{
    Log("OnRewardedVideoAdStarted");
    EventVideoAds_Show(typeReward, clickShowAdsType);
}

void AdHelper::OnRewardedVideoAdEnded()
{
    Log("OnRewardedVideoAdEnded");
    StopCoroutine(TimeOutRewardAdsRoutine);
    // Remembered for OnRewardVideoClosed, which may run before the reward event.
    rewardVideoEnded_ = true;
    EventVideoAds_End();
}

void AdHelper::PayWatched()
{
    // The callback leaves the member before it runs, so a second call finds nothing to pay, and a
    // new request made inside it keeps its own callback. The explicit null is needed because a
    // moved-from std::function has an unspecified value.
    Callback watched = std::move(onRewardVideoWatched);
    onRewardVideoWatched = nullptr;
    if (watched) watched();
}

void AdHelper::OnRewardVideoWatched()
{
    Log("on reward video watched " + ProviderName(rewardVideoProviders, iRewardVideoProvider));
    StopCoroutine(TimeOutRewardAdsRoutine);
    // After a close the flag is down, so a reward event arriving later does not pay again.
    if (!openingRewardVideo) return;
    // Lowered before paying, so the callback can ask for another video without being dropped.
    openingRewardVideo = false;
    PayWatched();
    EventVideoAds_Finish(typeReward, clickShowAdsType);
}

void AdHelper::OnRewardVideoClosed()
{
    Log("OnRewardVideoClosed");
    StopCoroutine(TimeOutRewardAdsRoutine);
    const bool wasOpen = openingRewardVideo;
    openingRewardVideo = false;
    // An empty callback means the reward event came first and has already paid.
    if (!onRewardVideoWatched) return;
    // Some networks grant the reward only after the close: a video seen to its end pays
    // now. One closed before its end was not watched and pays nothing.
    if (rewardVideoEnded_ || !wasOpen) return PayWatched();
    // Emptied before the failure callback runs: a late event can no longer pay, and a request
    // started by that callback keeps what it stores.
    onRewardVideoWatched = nullptr;
    Run(onRewardVideoFailed);
}

void AdHelper::OnRewardedVideoAdShowFailed()
{
    Log("Cannot open rewarded video from " + ProviderName(rewardVideoProviders, iRewardVideoProvider));
    ++iRewardVideoProvider;
    // Tries the providers in list order. With one provider the index becomes 1, the test fails and
    // the fallback below takes over.
    if (iRewardVideoProvider < static_cast<int32_t>(rewardVideoProviders.size())) {
        Log("Try to open rewarded video from " + ProviderName(rewardVideoProviders, iRewardVideoProvider));
        rewardVideoProviders[static_cast<size_t>(iRewardVideoProvider)]->ShowRewardVideo();
        return;
    }
    // A lowered flag means the request was settled elsewhere, for example by the time-out that had
    // already turned to an interstitial.
    if (!openingRewardVideo) return;
    EventVideoAds_Fail_Load();
    CheckShowIntertitial();
    openingRewardVideo = false;
}

void AdHelper::CheckShowIntertitial()
{
    for (AdsProvider* p : interstitialProviders) {
        if (p->IsInterstitialReady()) {
            ShowInterstitial(onRewardVideoWatched, onRewardVideoFailed, ClickShowAdsType::NoRewardCallIntertitial);
        } else {
            Restart(timeLoadingRewardAdsRoutine_, TimeLoadingRewardAds());
        }
    }
}

engine::Routine AdHelper::TimeLoadingRewardAds()
{
    co_await engine::WaitForSeconds{10.f};
    Log("Loading rewarded video time out 20 ");
    // Skipped while another video request is open. The callbacks and reward type are still those
    // held from the request, and OnRewardVideoOpened raises the flag once the video appears.
    if (!openingRewardVideo && !rewardVideoProviders.empty()) OpenRewardVideoFromFirst();
}

void AdHelper::OnRewardVideoClicked()
{
    Log("OnRewardVideoClicked");
    EventVideoAds_Click(typeReward);
}

void AdHelper::OnRewardedVideoAvailabilityChanged() { Log("OnRewardedVideoAvailabilityChanged"); }

// ---- banners ----

void AdHelper::ShowBannerAds(RewardType, AdsBannerPosition position, Callback watched, Callback failed)
{
    if (AdsProvider* p = BannerProvider(std::move(watched), std::move(failed)))
        p->ShowbannerAds(AdsBannerSize(350, 100), position);
}

void AdHelper::ShowBannerAdsPlacement(RewardType, AdsBannerPosition position, const std::string& placement,
                                      Callback watched, Callback failed)
{
    if (AdsProvider* p = BannerProvider(std::move(watched), std::move(failed)))
        p->ShowBannerAdsPlacement(AdsBannerSize(350, 100), position, placement);
}

AdsProvider* AdHelper::BannerProvider(Callback watched, Callback failed)
{
    // The callbacks are stored even when no provider is found. Banners go through the first
    // rewarded-video provider, and HideBannerAds has to pick the same one.
    onBannerWatched = std::move(watched);
    onBannerFailed = std::move(failed);
    iRewardVideoProvider = 0;
    return rewardVideoProviders.empty() ? nullptr : rewardVideoProviders[0];
}

void AdHelper::HideBannerAds()
{
    if (!rewardVideoProviders.empty()) rewardVideoProviders[0]->HideBannerAds();
}

// The callback stays held after it runs, so each further event runs it again until the next banner
// request replaces it.
void AdHelper::OnBannerWatched() { Run(onBannerWatched); }

void AdHelper::OnBannerAdLoaded() { EventBannerAds_Show(); }

void AdHelper::OnBannerAdClicked()
{
    Log("OnBannerAdClicked");
    EventBannerAds_Click();
}

void AdHelper::OnBannerAdLoadFailed() { Run(onBannerFailed); }

} // namespace Quorvex::Utils
