/*
 * Keeps the plug-in in one slot: Current fills it with the simulated one on demand, while Find
 * only looks and creates nothing. After Uninstall, the next Current builds a fresh simulated
 * plug-in.
 */
#include "engine/sdk/HouseAdsPlugin.h"
#include "engine/sdk/SimulatedHouseAdsPlugin.h"

namespace engine {

namespace {
std::unique_ptr<HouseAdsPlugin>& Installed()
{
    static std::unique_ptr<HouseAdsPlugin> plugin;
    return plugin;
}
} // namespace

HouseAdsPlugin& HouseAdsPlugin::Current()
{
    if (!Installed()) Installed() = std::make_unique<SimulatedHouseAdsPlugin>();
    return *Installed();
}

HouseAdsPlugin* HouseAdsPlugin::Find() { return Installed().get(); }

void HouseAdsPlugin::Install(std::unique_ptr<HouseAdsPlugin> plugin) { Installed() = std::move(plugin); }

void HouseAdsPlugin::Uninstall() { Installed().reset(); }

} // namespace engine
