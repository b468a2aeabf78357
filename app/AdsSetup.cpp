/*
 * Prepares a session's advertising from the command line: a simulated ad network built from a
 * settings file, a component that tries one ad, and the house-ads module. The network is installed
 * before the component that asks for an ad is created. That component is kept in one
 * function-local reference, which SetUpAds fills and the two readers at the end consult, so
 * without --try-ad there is nothing for them to show.
 */
#include "app/AdsSetup.h"
#include "engine/log/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdk/SimulatedMediationSdk.h"
#include "game/ads/AdTry.h"
#include "game/crosspromo/InHouseCrossPromotionHelper.h"
#include <cstdio>
#include <cstdlib>

namespace {
engine::Ref<AdTry>& Try()
{
    static engine::Ref<AdTry> adTry;
    return adTry;
}

// The house-ads module is never started by the game itself: this is a try by hand.
void StartHouseAds()
{
    using Quorvex::CrossPromotion::InHouseCrossPromotionHelper;
    InHouseCrossPromotionHelper* houseAds = InHouseCrossPromotionHelper::Instance();
    const char* secret = std::getenv("ZS_HOUSE_ADS_SECRET");
    houseAds->androidSecretKey = secret ? secret : "";
    houseAds->Initialize();
    // The pointer is captured by value because this function's locals are gone if the callback
    // runs after it returns.
    houseAds->Invoke(
        [houseAds] {
            houseAds->ShowIntertitialAds([](bool shown) {
                engine::Debug::Log(std::string("House ads try: ") + (shown ? "promotion shown" : "no promotion"));
            });
        },
        2.f);
}
} // namespace

bool SetUpAds(const CommandLine& cmd)
{
    if (!cmd.adsConfig.empty()) {
        std::string error;
        // A failed load leaves before anything is installed or created.
        auto settings = engine::MediationSettings::Load(cmd.adsConfig, error);
        if (!settings) {
            std::fprintf(stderr, "zestrolla: ad network settings: %s\n", error.c_str());
            return false;
        }
        engine::MediationSdk::Install(std::make_unique<engine::SimulatedMediationSdk>(*settings));
    }
    if (!cmd.tryAd.empty()) {
        engine::GameObject* go = engine::GameObject::Create("AdTry");
        engine::SceneManager::DontDestroyOnLoad(go);
        AdTry* adTry = go->AddComponent<AdTry>();
        // The parser admits two kinds, so false here means "interstitial".
        adTry->rewarded = cmd.tryAd == "rewarded";
        Try() = adTry;
    }
    if (cmd.houseAds) StartHouseAds();
    return true;
}

const AdTry* CurrentAdTry() { return Try().get(); }

void PrintAdTry()
{
    if (const AdTry* adTry = CurrentAdTry())
        std::printf("zestrolla: ad tried: %s\n", adTry->outcome().empty() ? "no outcome" : adTry->outcome().c_str());
}
