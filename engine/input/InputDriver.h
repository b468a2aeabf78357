#pragma once
#include <functional>

namespace engine {

class Engine;

// Hooks the Input state into an engine's frame: at each input step it lets the backend push
// its events (`poll`), then applies them. One driver per engine.
class InputDriver {
public:
    explicit InputDriver(Engine& engine, std::function<void()> poll = {});
    ~InputDriver();
    InputDriver(const InputDriver&) = delete;
    InputDriver& operator=(const InputDriver&) = delete;

private:
    Engine& engine_;
    int hook_ = 0;
};

} // namespace engine
