/*
 * Changes the screen values shared by the whole program.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {

void Screen::SetSize(int width, int height)
{
    width_ = std::max(1, width);
    height_ = std::max(1, height);
}

void Screen::SetSafeArea(Rect area)
{
    safeArea_ = area;
    hasSafeArea_ = true;
}

void Screen::Reset()
{
    width_ = kDefaultWidth;
    height_ = kDefaultHeight;
    dpi_ = 96.f;
    // Clearing the flag is enough: the old area is not read while it is false.
    hasSafeArea_ = false;
}

} // namespace engine
