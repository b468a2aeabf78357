#pragma once
#include "engine/scene/Color.h"
#include "engine/scene/Vector2.h"

// The floating texts of play ("+3", praise words, "FAIL", money): their own canvas under the
// rest of the interface and the pool the score controller takes them from.
class PopupBuilder {
public:
    // Needs the score controller; does nothing without one.
    static void Build();

    static constexpr int kPreload = 12;
    static constexpr int kFontSize = 80;
    // The halo under every popup's word, in canvas units: nearly black, a little lower than the
    // word so it reads as a shadow, and wide enough to part the word from any backdrop.
    static constexpr engine::Color kHaloColor{0.05f, 0.04f, 0.09f, 1.f};
    static constexpr float kHaloWidth = 10.f;
    static constexpr engine::Vector2 kHaloOffset{0.f, -2.f};
};
