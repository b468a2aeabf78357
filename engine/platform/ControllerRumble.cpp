/*
 * Keeps one game controller open between calls and rumbles both of its motors at the same
 * strength.
 */
#include "engine/platform/ControllerRumble.h"
#include <SDL.h>
#include <algorithm>

namespace engine {

namespace {
SDL_GameController* Controller()
{
    static SDL_GameController* controller = nullptr;
    if (controller && SDL_GameControllerGetAttached(controller)) return controller;
    // A detached controller is closed before the search, so a newly plugged one is picked up at
    // the next call.
    if (controller) SDL_GameControllerClose(controller);
    controller = nullptr;
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER) && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return nullptr;
    for (int i = 0; i < SDL_NumJoysticks() && !controller; ++i)
        if (SDL_IsGameController(i)) controller = SDL_GameControllerOpen(i);
    return controller;
}
} // namespace

void ControllerRumble::Play(float strength, int milliseconds)
{
    SDL_GameController* controller = Controller();
    if (!controller) return;
    // Clamping keeps the product within Uint16: 0.5 gives 32767, and 2.0 gives 65535.
    const auto level = static_cast<Uint16>(std::clamp(strength, 0.f, 1.f) * 0xFFFF);
    SDL_GameControllerRumble(controller, level, level, static_cast<Uint32>(std::max(milliseconds, 0)));
}

} // namespace engine
