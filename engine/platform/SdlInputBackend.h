#pragma once
#include <cstdint>
#include <functional>
#include <map>

union SDL_Event;

namespace engine {

class Window;

// Feeds SDL's events into Input: fingers (screen pixels from the bottom-left), the mouse (the left
// button doubles as touch 0 through Input's setting), keys; window events go to `onWindow`.
class SdlInputBackend {
public:
    struct Handlers {
        std::function<void()> quit;
        std::function<void()> resized;
        std::function<void(bool)> paused; // minimised / restored, focus lost / gained
        std::function<void()> displayChanged; // the window went over to another display
    };
    SdlInputBackend(Window& window, Handlers handlers);

    // Takes every pending SDL event.
    void Poll();
    void Handle(const SDL_Event& event);

private:
    int FingerId(std::int64_t sdlFinger, bool create);
    float PixelScale() const;
    void MouseTo(int x, int y);

    Window& window_;
    Handlers handlers_;
    std::map<std::int64_t, int> fingers_;
};

} // namespace engine
