#pragma once
#include <functional>

namespace engine {

// The social service: started once, then told each time the app is activated. Its start
// completes at once. Kept on the device: the start and each activation are lines of the
// analytics file (service "social").
class SocialSdk {
public:
    static bool IsInitialized() { return initialized_; }
    static void Init(const std::function<void()>& onInitComplete);
    static void ActivateApp();
    static int activations() { return activations_; }
    static void Reset()
    {
        initialized_ = false;
        activations_ = 0;
    }

private:
    static inline bool initialized_ = false;
    static inline int activations_ = 0;
};

} // namespace engine
