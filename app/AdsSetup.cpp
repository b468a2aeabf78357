#include "app/AdsSetup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdk/SimulatedMediationSdk.h"
#include "game/ads/AdTry.h"
#include <cstdio>

namespace {
engine::Ref<AdTry>& Try()
{
    static engine::Ref<AdTry> adTry;
    return adTry;
}
} // namespace

bool SetUpAds(const CommandLine& cmd)
{
    if (!cmd.adsConfig.empty()) {
        std::string error;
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
        adTry->rewarded = cmd.tryAd == "rewarded";
        Try() = adTry;
    }
    return true;
}

const AdTry* CurrentAdTry() { return Try().get(); }

void PrintAdTry()
{
    if (const AdTry* adTry = CurrentAdTry())
        std::printf("zestrolla: ad tried: %s\n", adTry->outcome().empty() ? "no outcome" : adTry->outcome().c_str());
}
