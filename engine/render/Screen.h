#pragma once
#include "engine/render/Rect.h"

namespace engine {

// The screen in pixels. The desktop platform sets it from the window's drawable size; headless
// runs keep the portrait default (or what a test sets).
class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static float dpi() { return dpi_; }
    // The part of the screen free of notches and rounded corners, in pixels from the bottom-left.
    static Rect safeArea()
    {
        return hasSafeArea_ ? safeArea_ : Rect(0.f, 0.f, static_cast<float>(width_), static_cast<float>(height_));
    }

    static void SetSize(int width, int height);
    static void SetDpi(float dpi) { dpi_ = dpi; }
    static void SetSafeArea(Rect area);
    static void Reset();

    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

private:
    static inline int width_ = kDefaultWidth;
    static inline int height_ = kDefaultHeight;
    static inline float dpi_ = 96.f;
    static inline bool hasSafeArea_ = false;
    static inline Rect safeArea_;
};

} // namespace engine
