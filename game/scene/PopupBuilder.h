#pragma once

// The floating texts of play ("+3", praise words, "FAIL", money): their own canvas under the
// rest of the interface and the pool the score controller takes them from.
class PopupBuilder {
public:
    // Needs the score controller; does nothing without one.
    static void Build();

    static constexpr int kPreload = 12;
    static constexpr int kFontSize = 80;
};
