#pragma once
#include <functional>
#include <vector>

namespace engine {

// A list of listeners set up by the interface code (button clicks, slider changes).
// Invoking walks a copy, so a listener may replace the list while it runs.
template <typename... Args> class UiEvent {
public:
    void AddListener(std::function<void(Args...)> listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    void Invoke(Args... args) const
    {
        const auto snapshot = listeners_;
        for (const auto& listener : snapshot) listener(args...);
    }
    std::size_t listenerCount() const { return listeners_.size(); }

private:
    std::vector<std::function<void(Args...)>> listeners_;
};

} // namespace engine
