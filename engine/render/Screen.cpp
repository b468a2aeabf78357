#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {

void Screen::SetSize(int width, int height)
{
    s_width = std::max(1, width);
    s_height = std::max(1, height);
}

void Screen::SetSafeArea(Rect area)
{
    s_safeArea = area;
    s_hasSafeArea = true;
}

void Screen::Reset()
{
    s_width = kDefaultWidth;
    s_height = kDefaultHeight;
    s_dpi = 96.f;
    s_hasSafeArea = false;
}

}  // namespace engine
