/*
 * Reads the refresh rate of the window's display and settles the frame rate, treating anything
 * outside 1 to kMaxRate as unknown.
 */
#include "engine/platform/DisplayPace.h"

#include <SDL.h>

namespace engine {

int DisplayPace::RefreshRate(SDL_Window* window)
{
    if (window == nullptr) return 0;
    const int display = SDL_GetWindowDisplayIndex(window);
    SDL_DisplayMode mode{};
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return mode.refresh_rate > 0 && mode.refresh_rate <= kMaxRate ? mode.refresh_rate : 0;
}

int DisplayPace::Choose(int requested, int refreshRate)
{
    // Choose(0, 144) gives 144; Choose(0, 0) gives 60.
    if (requested > 0) return requested;
    if (refreshRate > 0 && refreshRate <= kMaxRate) return refreshRate;
    return kUnknownDisplay;
}

} // namespace engine
