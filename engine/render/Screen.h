#pragma once
#include "engine/render/Rect.h"

namespace engine {

// The screen in pixels. The desktop platform sets it from the window's drawable size; headless
// runs keep the portrait default (or what a test sets).
class Screen {
public:
    static int width() { return s_width; }
    static int height() { return s_height; }
    static float dpi() { return s_dpi; }
    // The part of the screen free of notches and rounded corners, in pixels from the bottom-left.
    static Rect safeArea() { return s_hasSafeArea ? s_safeArea : Rect(0.f, 0.f, static_cast<float>(s_width), static_cast<float>(s_height)); }

    static void SetSize(int width, int height);
    static void SetDpi(float dpi) { s_dpi = dpi; }
    static void SetSafeArea(Rect area);
    static void Reset();

    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

private:
    static inline int s_width = kDefaultWidth;
    static inline int s_height = kDefaultHeight;
    static inline float s_dpi = 96.f;
    static inline bool s_hasSafeArea = false;
    static inline Rect s_safeArea;
};

}  // namespace engine
