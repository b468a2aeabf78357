/*
 * Starts the house-ads provider and routes ad outcomes back to whoever asked for the ad.
 * Initialize builds the provider list and asks for the advertising id; when a non-empty id
 * arrives, the device description goes to the first provider, and only then are the providers
 * subscribed to and started. Full-screen and video requests each keep one pending callback. An
 * outcome can reach it by two paths, the raw event text and the provider's event, so the callback
 * is taken out on first use.
 */
#include "game/crosspromo/InHouseCrossPromotionHelper.h"
#include "engine/device/DeviceInfo.h"
#include "engine/log/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdk/HouseAdsPlugin.h"
#include "game/crosspromo/IPManager.h"
#include "game/crosspromo/InHouseCrossPromotionAndroid.h"
#include "game/crosspromo/InHouseEventCallback.h"
#include <algorithm>

namespace Quorvex::CrossPromotion {

namespace {
void Log(const std::string& line) { engine::Debug::Log("[CrossPromotion: ] " + line); }
} // namespace

void InHouseCrossPromotionHelper::Start()
{
    if (!gameObject()->transform()->parent()) engine::SceneManager::DontDestroyOnLoad(gameObject());
}

void InHouseCrossPromotionHelper::OnApplicationPause(bool paused)
{
    for (auto& [name, provider] : adsProvidersMap) provider->OnApplicationPaused(paused);
}

const std::string& InHouseCrossPromotionHelper::GetSecretKey() const
{
    // Only the Android key is used away from an iPhone.
    return androidSecretKey;
}

InHouseCrossPromotionProvider* InHouseCrossPromotionHelper::GetAdsProvider(const std::string& name)
{
    auto it = adsProvidersMap.find(name);
    // Uses find, not operator[], which would insert a null provider for an unknown name, and the
    // loops over the map dereference every entry.
    return it == adsProvidersMap.end() ? nullptr : it->second.get();
}

bool InHouseCrossPromotionHelper::IsAdsProviderInitialized(const std::string& name)
{
    auto* p = GetAdsProvider(name);
    return p && p->IsInterstitialReady();
}

InHouseCrossPromotionProvider* InHouseCrossPromotionHelper::First() const
{
    // The same provider serves full-screen, video and banner requests. It is null until ActiveCPro
    // has filled the list.
    return interstitialProviders.empty() ? nullptr : interstitialProviders.front();
}

void InHouseCrossPromotionHelper::Initialize()
{
    // The list must be filled before the id arrives, because OnAdvertisingId gives up when there
    // is no first provider.
    ActiveCPro();
    // The answer may come after this component is gone, so the callback holds a Ref it can test
    // instead of a bare this.
    engine::Ref<InHouseCrossPromotionHelper> self = this;
    engine::DeviceInfo::RequestAdvertisingIdentifier([self](const std::string& id, bool, const std::string&) {
        if (self) self->OnAdvertisingId(id);
    });
}

void InHouseCrossPromotionHelper::ActiveCPro()
{
    // Keeps a repeated Initialize from adding the same providers to the list twice. The id is
    // still requested again.
    if (initialized) return;
    initialized = true;
    if (!adsProvidersMap.empty()) return;
    if (std::find(adsProviders.begin(), adsProviders.end(), "Crosspromotion") != adsProviders.end())
        adsProvidersMap["Crosspromotion"] =
            std::make_unique<InHouseCrossPromotionAndroid>(engine::HouseAdsPlugin::Current());
    // Follows the order of adsProviders, which decides who is first; names without a provider are
    // skipped. The list only borrows the pointers, and the map owns the objects, so an entry must
    // not leave the map while it is listed here.
    for (const std::string& name : adsProviders)
        if (auto* p = GetAdsProvider(name)) interstitialProviders.push_back(p);
}

void InHouseCrossPromotionHelper::OnAdvertisingId(const std::string& id)
{
    advertisingId = id;
    // Without an id nothing is started: the providers stay unsubscribed and not ready.
    if (advertisingId.empty() || !First()) return;
    try {
        const std::string params = ActiveHostParams();
        Log("params 2 ");
        First()->ActiveHostApp(params);
    } catch (const std::exception& e) {
        engine::Debug::LogError("[CrossPromotion: ] not started: " + std::string(e.what()));
        // Building the parameters throws when there is no IPv4 address. Returning here keeps the
        // providers from starting without their host description.
        return;
    }
    StartProviders();
}

std::string InHouseCrossPromotionHelper::ActiveHostParams() const
{
    const auto& about = engine::DeviceInfo::about();
    // The order is part of the format, since the fields are sent without names.
    const std::string fields[] = {advertisingId,         about.appIdentifier,  about.version,
                                  about.productName,     GetSecretKey(),       isShowLog ? "True" : "False",
                                  about.model,           about.deviceName,     about.deviceType,
                                  about.operatingSystem, about.systemLanguage, IPManager::GetLocalIPAddress()};
    std::string params;
    for (const std::string& field : fields) params += field + ";";
    // The last field already ends in ";", so the whole text ends in ";;;".
    return params + ";;";
}

void InHouseCrossPromotionHelper::StartProviders()
{
    // One listener is enough: a second one would subscribe too and deliver each event text twice.
    if (!InHouseEventCallback::instance)
        engine::GameObject::Create("InHouseEventCallback")->AddComponent<InHouseEventCallback>();
    for (auto& [name, provider] : adsProvidersMap) {
        // Subscribing comes first so that events raised while the provider starts are heard.
        Subscribe(*provider);
        StartCoroutine(provider->Initialize());
    }
}

void InHouseCrossPromotionHelper::Subscribe(InHouseCrossPromotionProvider& p)
{
    using H = InHouseCrossPromotionHelper;
    p.OnInitIntertitialAds.Add(this, &H::OnInitIntertitialAds);
    p.OnInitRewardAds.Add(this, &H::OnInitRewardAds);
    p.OnInterstitialEnd.Add(this, &H::OnInterstitialEnd);
    p.OnInterstitialClosed.Add(this, &H::OnInterstitialClosed);
    p.OnRewardedVideoAdEnded.Add(this, &H::OnRewardedVideoAdEnded);
    p.OnRewardVideoClosed.Add(this, &H::OnRewardVideoClosed);
    // The rest are heard and do nothing.
    for (engine::Event<>* e :
         {&p.OnInterstitialRequest, &p.OnInterstitialRequestFailed, &p.OnInterstitialRequestSuccess,
          &p.OnInterstitialShowSuccess, &p.OnInterstitialClicked, &p.OnRewardVideoRequest, &p.OnRewardVideoShowSuccess,
          &p.OnRewardedVideoAdsRequestSuccess, &p.OnRewardedVideoAdRequestFailed, &p.OnRewardedVideoAdClicked})
        e->Add(this, &H::Ignore);
}

void InHouseCrossPromotionHelper::ShowIntertitialAds(Result onComplete)
{
    // Stored before the provider is asked, so an outcome reported during the call already finds
    // it. A newer request replaces a callback still waiting.
    OnIntertitialClosedEvent = std::move(onComplete);
    if (First()) First()->ShowInterstitial();
}

void InHouseCrossPromotionHelper::ShowRewardVideoAds(Result onComplete)
{
    OnRewardVideoClosedEvent = std::move(onComplete);
    if (First()) First()->ShowRewardVideo();
}

void InHouseCrossPromotionHelper::ShowRewardBannerAds(Result onComplete)
{
    OnBannerClosedEvent = std::move(onComplete);
    if (First()) First()->ShowBanner();
}

void InHouseCrossPromotionHelper::VideoResult(bool value)
{
    // The member is emptied before the call because the callback may ask for another video, and
    // clearing afterwards would wipe the new request's callback. The explicit nullptr is needed
    // since a moved-from std::function has no specified content.
    Result callback = std::move(OnRewardVideoClosedEvent);
    OnRewardVideoClosedEvent = nullptr;
    if (callback) callback(value);
}

void InHouseCrossPromotionHelper::FullScreenResult(bool value)
{
    // Same order as in VideoResult: take, clear, then call, so each stored callback runs at most
    // once.
    Result callback = std::move(OnIntertitialClosedEvent);
    OnIntertitialClosedEvent = nullptr;
    if (callback) callback(value);
}

void InHouseCrossPromotionHelper::LogEvent(const std::string& eventData)
{
    using E = InHouseEventCallback;
    const auto contains = [&eventData](const std::string& word) { return eventData.find(word) != std::string::npos; };
    if (eventData == E::videoads_init) OnRewardVideoInitEvent();
    // End and close both count as success. If "videoads_end" comes first, it delivers true, and a
    // following "videoads_close" finds no callback and does nothing.
    if (eventData == E::videoads_end) VideoResult(true);
    if (eventData == E::videoads_close) VideoResult(true);
    // Errors are searched for inside the text, so "videoads_error 3" matches too. With no video
    // request waiting, the error is neither logged nor reported.
    if (contains(E::videoads_error) && OnRewardVideoClosedEvent) {
        engine::Debug::LogError("ad request failed to load: " + eventData);
        VideoResult(false);
    }
    if (eventData == E::fullads_init) OnIntertitialInitEvent();
    if (eventData == E::fullads_end) FullScreenResult(true);
    if (eventData == E::fullads_close) FullScreenResult(true);
    // The same rule for full-screen ads, tested against their own callback, so a failed video
    // cannot end a full-screen request.
    if (contains(E::fullads_error) && OnIntertitialClosedEvent) {
        engine::Debug::LogError("ad request failed to load: " + eventData);
        FullScreenResult(false);
    }
}

} // namespace Quorvex::CrossPromotion
