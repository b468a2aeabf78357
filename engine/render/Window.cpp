/*
 * Opens an SDL window with its OpenGL context and ties both to one object, whose destructor undoes
 * the steps in reverse. The context is made current during Open, so OpenGL calls can follow as
 * soon as it succeeds.
 */
#include "engine/render/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>

namespace engine {

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string* error)
{
    auto fail = [&](const char* what) {
        if (error != nullptr) *error = std::string(what) + ": " + SDL_GetError();
        return nullptr;
    };
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("cannot start video");
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    // From here on an early return destroys this object, which frees whichever handles were made
    // and balances the SDL_InitSubSystem call above.
    std::unique_ptr<Window> window(new Window());
    window->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.width, options.height, flags);
    if (window->window_ == nullptr) return fail("cannot open window");
    window->context_ = SDL_GL_CreateContext(window->window_);
    if (window->context_ == nullptr) return fail("cannot create OpenGL 3.3 core context");
    SDL_GL_MakeCurrent(window->window_, window->context_);
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    // Epoxy gives the version as ten times the major number plus the minor, so 3.3 reads as 33; it
    // needs the current context set above.
    if (epoxy_gl_version() < 33) {
        if (error != nullptr) *error = "OpenGL 3.3 is not available";
        return nullptr;
    }
    return window;
}

Window::~Window()
{
    if (context_ != nullptr) SDL_GL_DeleteContext(context_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::size() const
{
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

glm::ivec2 Window::drawableSize() const
{
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

void Window::Swap() { SDL_GL_SwapWindow(window_); }

unsigned Window::id() const { return SDL_GetWindowID(window_); }

} // namespace engine
