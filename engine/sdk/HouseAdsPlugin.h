#pragma once
#include "engine/event/Event.h"
#include <memory>
#include <string>

namespace engine {

// The maker's house-ads plug-in as the platform offers it: static calls by name on a plug-in
// class, and short event texts sent back to the game on the main thread. A call the plug-in
// cannot take (unknown class or method) throws SdkError.
class HouseAdsPlugin {
public:
    virtual ~HouseAdsPlugin() = default;

    virtual int CallStatic(const std::string& className, const std::string& method, const std::string& argument) = 0;

    Event<const std::string&> onEventText;

    // The plug-in in use: the local one until something else is installed.
    static HouseAdsPlugin& Current();
    // The plug-in if one is in use, else null.
    static HouseAdsPlugin* Find();
    static void Install(std::unique_ptr<HouseAdsPlugin> plugin);
    static void Uninstall();
};

} // namespace engine
