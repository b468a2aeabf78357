#pragma once

struct SDL_Window;

namespace engine {

// How many frames a second the window runs: the rate asked for (`--fps`), else the refresh
// rate of the display the window is on, so the game moves as often as the screen shows a
// picture, else 60 when the display does not say.
class DisplayPace {
public:
    static constexpr int kUnknownDisplay = 60;
    static constexpr int kMaxRate = 1000;

    // The refresh rate SDL reports for the display the window is on; 0 when it does not know
    // it (the offscreen driver, some virtual displays) or reports something out of range.
    static int RefreshRate(SDL_Window* window);
    // `requested` above 0 wins; then a known refresh rate; then kUnknownDisplay.
    static int Choose(int requested, int refreshRate);
};

} // namespace engine
