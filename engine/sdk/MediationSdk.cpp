/*
 * Keeps the ad service in use in one function-local slot that all the static calls share. Current
 * fills an empty slot with the simulated network, while Find only looks at it. Install and
 * Uninstall replace or empty the slot, which destroys the previous service, so a reference taken
 * from Current must not be kept across them.
 */
#include "engine/sdk/MediationSdk.h"
#include "engine/log/Debug.h"
#include "engine/sdk/SimulatedMediationSdk.h"
#include "engine/storage/Resources.h"

namespace engine {

namespace {
std::unique_ptr<MediationSdk>& Installed()
{
    static std::unique_ptr<MediationSdk> sdk;
    return sdk;
}

MediationSettings ContentSettings()
{
    // No settings file gives the built-in defaults silently; a file that cannot be read or parsed
    // gives the same defaults with an error in the log.
    auto path = Resources::Locate("Ads/MediationNetwork.json");
    if (!path) return {};
    std::string error;
    auto settings = MediationSettings::Load(*path, error);
    if (settings) return *settings;
    Debug::LogError("MediationSdk: " + error + "; the ad network keeps its defaults");
    return {};
}
} // namespace

MediationSdk& MediationSdk::Current()
{
    if (!Installed()) Installed() = std::make_unique<SimulatedMediationSdk>(ContentSettings());
    return *Installed();
}

void MediationSdk::RemoveListener(const void* owner)
{
    // The events are grouped by argument type because each Event<...> is a type of its own. An
    // event added to the class must be added here too, or its handlers stay after their owner is
    // gone.
    for (Event<>* e : {&interstitialReady, &interstitialShowSucceeded, &interstitialClicked, &interstitialOpened,
                       &interstitialClosed, &interstitialRewarded, &rewardedOpened, &rewardedClosed, &rewardedStarted,
                       &rewardedEnded, &bannerLoaded, &bannerClicked, &bannerLeftApplication, &bannerScreenDismissed,
                       &bannerScreenPresented})
        e->RemoveOwner(owner);
    for (Event<const MediationError&>* e :
         {&interstitialLoadFailed, &interstitialShowFailed, &rewardedShowFailed, &bannerLoadFailed})
        e->RemoveOwner(owner);
    rewardedAvailabilityChanged.RemoveOwner(owner);
    rewardedRewarded.RemoveOwner(owner);
    rewardedClicked.RemoveOwner(owner);
}

MediationSdk* MediationSdk::Find() { return Installed().get(); }

void MediationSdk::Install(std::unique_ptr<MediationSdk> sdk) { Installed() = std::move(sdk); }

void MediationSdk::Uninstall() { Installed().reset(); }

} // namespace engine
