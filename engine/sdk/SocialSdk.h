#pragma once
#include <functional>

namespace engine {

// Stand-in for the social service: started once, then told each time the app is
// activated. Its start completes at once.
class SocialSdk {
public:
    static bool IsInitialized() { return s_initialized; }
    static void Init(const std::function<void()>& onInitComplete)
    {
        s_initialized = true;
        if (onInitComplete) onInitComplete();
    }
    static void ActivateApp() { ++s_activations; }
    static int activations() { return s_activations; }
    static void Reset()
    {
        s_initialized = false;
        s_activations = 0;
    }

private:
    static inline bool s_initialized = false;
    static inline int s_activations = 0;
};

} // namespace engine
