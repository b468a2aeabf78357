#pragma once
#include <memory>
#include <string>

#include <glm/glm.hpp>

struct SDL_Window;

namespace engine {

struct WindowOptions {
    std::string title = "Zestrolla";
    int width = 540; // portrait by default
    int height = 960;
    bool resizable = true;
    bool vsync = false; // the frame loop paces itself
};

// The game's window with its OpenGL 3.3 core context. With SDL_VIDEODRIVER=offscreen it
// opens without any display, which the screenshot tests use.
class Window {
public:
    // Null with `error` filled when no window or context could be made.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string* error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Size in screen points (what mouse and touch positions use) and in pixels (high-DPI).
    glm::ivec2 size() const;
    glm::ivec2 drawableSize() const;
    void Swap();
    SDL_Window* handle() const { return window_; }
    unsigned id() const;

private:
    Window() = default;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

} // namespace engine
