#pragma once
#include <functional>

namespace engine {

// Stand-in for the social service: started once, then told each time the app is
// activated. Its start completes at once.
class SocialSdk {
public:
    static bool IsInitialized() { return initialized_; }
    static void Init(const std::function<void()>& onInitComplete)
    {
        initialized_ = true;
        if (onInitComplete) onInitComplete();
    }
    static void ActivateApp() { ++activations_; }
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
