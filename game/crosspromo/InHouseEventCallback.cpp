/*
 * Listens to the plug-in while enabled and passes each event text first to the manager, then to
 * every Android provider.
 */
#include "game/crosspromo/InHouseEventCallback.h"
#include "engine/sdk/HouseAdsPlugin.h"
#include "game/crosspromo/InHouseCrossPromotionAndroid.h"
#include "game/crosspromo/InHouseCrossPromotionHelper.h"

namespace Quorvex::CrossPromotion {

void InHouseEventCallback::Awake() { instance = this; }

void InHouseEventCallback::OnDestroy()
{
    // Clears the pointer only if it is still its own, so a newer component stays registered.
    if (instance == this) instance = nullptr;
}

void InHouseEventCallback::OnEnable()
{
    engine::HouseAdsPlugin::Current().onEventText.Add(this, &InHouseEventCallback::OnEventText);
}

void InHouseEventCallback::OnDisable()
{
    // Unlike OnEnable, this allows for the plug-in being absent.
    if (auto* plugin = engine::HouseAdsPlugin::Find())
        plugin->onEventText.Remove(this, &InHouseEventCallback::OnEventText);
}

void InHouseEventCallback::OnEventText(const std::string& eventData)
{
    // Checked first because Instance() would create a manager just to receive the text.
    if (!InHouseCrossPromotionHelper::IsInstanceValid()) return;
    InHouseCrossPromotionHelper* helper = InHouseCrossPromotionHelper::Instance();
    helper->LogEvent(eventData);
    for (auto& [name, provider] : helper->adsProvidersMap)
        if (auto* android = dynamic_cast<InHouseCrossPromotionAndroid*>(provider.get())) android->LogEvent(eventData);
}

} // namespace Quorvex::CrossPromotion
