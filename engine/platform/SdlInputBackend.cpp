/*
 * Turns SDL events into queued calls on Input and into the handlers given by the owner. Poll
 * drains SDL's queue, and Handle sorts each event by type. Mouse and finger positions are both
 * converted to drawable pixels with y growing upwards from the bottom, so Input sees one
 * coordinate system. The finger map lives from touch down to touch up and gives SDL's large finger
 * ids small, reusable ones.
 */
#include "engine/platform/SdlInputBackend.h"

#include <algorithm>

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"

namespace engine {
namespace {
KeyCode ToKey(SDL_Keycode k)
{
    // The cast relies on KeyCode using the same values as SDL for lowercase letters and digits.
    if ((k >= SDLK_a && k <= SDLK_z) || (k >= SDLK_0 && k <= SDLK_9)) return static_cast<KeyCode>(k);
    switch (k) {
    case SDLK_ESCAPE:
        return KeyCode::Escape;
    case SDLK_AC_BACK:
        return KeyCode::Escape; // a phone's back key
    case SDLK_RETURN:
        return KeyCode::Return;
    case SDLK_SPACE:
        return KeyCode::Space;
    case SDLK_BACKSPACE:
        return KeyCode::Backspace;
    case SDLK_TAB:
        return KeyCode::Tab;
    case SDLK_DELETE:
        return KeyCode::Delete;
    case SDLK_BACKQUOTE:
        return KeyCode::BackQuote;
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    case SDLK_LSHIFT:
        return KeyCode::LeftShift;
    case SDLK_RSHIFT:
        return KeyCode::RightShift;
    default:
        break;
    }
    // Needs the function keys to be consecutive in KeyCode too: F3 is F1 + 2.
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    return KeyCode::None;
}
} // namespace

SdlInputBackend::SdlInputBackend(Window& window, Handlers handlers) : window_(window), handlers_(std::move(handlers))
{
    // Fingers and the mouse stay apart here; Input decides whether the mouse is also a finger.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    Input::SetTouchSupported(SDL_GetNumTouchDevices() > 0);
}

void SdlInputBackend::Poll()
{
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) Handle(event);
}

float SdlInputBackend::PixelScale() const
{
    // SDL reports the mouse in window units: a window 800 wide with 1600 drawable pixels gives a
    // scale of 2. A zero width falls back to 1 to avoid dividing by it.
    const int w = window_.size().x;
    return w > 0 ? static_cast<float>(window_.drawableSize().x) / static_cast<float>(w) : 1.f;
}

void SdlInputBackend::MouseTo(int x, int y)
{
    const float s = PixelScale();
    // SDL's y grows downwards, so it is flipped after scaling: y 100 at scale 2 on a 1200 pixel
    // screen becomes 1000.
    Input::QueueMouseMove(
        {static_cast<float>(x) * s, static_cast<float>(Screen::height()) - static_cast<float>(y) * s});
}

// Returns the small id of an SDL finger, or -1 when it is unknown and `create` is false. The
// lowest free id is taken: with 1 and 2 down, lifting 1 lets the next finger be 1 again.
int SdlInputBackend::FingerId(std::int64_t sdlFinger, bool create)
{
    if (auto it = fingers_.find(sdlFinger); it != fingers_.end()) return it->second;
    if (!create) return -1;
    // Small ids from 1 up: 0 is the mouse's touch.
    int id = 1;
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& f) { return f.second == id; })) ++id;
    fingers_[sdlFinger] = id;
    return id;
}

void SdlInputBackend::Handle(const SDL_Event& e)
{
    // Finger positions come as fractions of the window, so no pixel scale is needed: y 0.25 on an
    // 800 pixel screen becomes 600. Used by the finger cases alone.
    const Vector2 finger{e.tfinger.x * static_cast<float>(Screen::width()),
                         (1.f - e.tfinger.y) * static_cast<float>(Screen::height())};
    switch (e.type) {
    case SDL_QUIT:
        if (handlers_.quit) handlers_.quit();
        break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && handlers_.resized) handlers_.resized();
        // Key releases after this go to another window, so held keys would otherwise stay down.
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::QueueReleaseAll();
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && handlers_.paused) handlers_.paused(true);
        if (e.window.event == SDL_WINDOWEVENT_RESTORED && handlers_.paused) handlers_.paused(false);
        if (e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED && handlers_.displayChanged) handlers_.displayChanged();
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (KeyCode k = ToKey(e.key.keysym.sym); k != KeyCode::None) Input::QueueKey(k, e.type == SDL_KEYDOWN);
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID) MouseTo(e.motion.x, e.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID) break;
        // The position is queued first, so the press lands where the button event happened.
        // Buttons other than left and right, side buttons included, all become 2.
        MouseTo(e.button.x, e.button.y);
        // SDL counts buttons from 1 (left, middle, right); Input from 0 (left, right, middle).
        Input::QueueMouseButton(e.button.button == SDL_BUTTON_LEFT    ? 0
                                : e.button.button == SDL_BUTTON_RIGHT ? 1
                                                                      : 2,
                                e.type == SDL_MOUSEBUTTONDOWN);
        break;
    case SDL_FINGERDOWN:
        Input::QueueTouchDown(FingerId(e.tfinger.fingerId, true), finger);
        break;
    case SDL_FINGERMOTION:
        // Motion of a finger whose touch down was not seen is ignored.
        if (int id = FingerId(e.tfinger.fingerId, false); id >= 0) Input::QueueTouchMove(id, finger);
        break;
    case SDL_FINGERUP:
        if (int id = FingerId(e.tfinger.fingerId, false); id >= 0) Input::QueueTouchUp(id, finger);
        // Erased after the lookup above, which frees the small id for the next touch.
        fingers_.erase(e.tfinger.fingerId);
        break;
    default:
        break;
    }
}

} // namespace engine
