#pragma once
#include "engine/sdk/CloudTypes.h"
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

// Push messages for the local cloud services: every "*.json" file dropped into the
// "inbox" folder of the data folder is read once a frame on the main thread, handed on
// as a message and renamed to ".read" (".bad" when it is not a message). Once enabled,
// the device's registration token is handed on in the first frame.
class PushInbox {
public:
    std::function<void(const CloudMessage&)> onMessage;
    std::function<void(const std::string&)> onToken;

    PushInbox();
    // Starts the per-frame look at the inbox in the running engine.
    void Enable();
    // One look at the inbox now; tests call it instead of ticking.
    void Poll();
    std::string Folder() const;
    static std::optional<CloudMessage> Parse(const std::string& text);

private:
    void HandOnToken();

    std::shared_ptr<bool> alive_;
    std::weak_ptr<bool> hook_;
    bool enabled_ = false;
    bool tokenSent_ = false;
};

} // namespace engine
