#pragma once
#include <cstdint>

// Food theme of a song: food set, background and card picture.
enum class TypeTheme : int32_t { SNDW = 0, BURGER = 1, SUSHI = 2, FRUIT = 3, CAKE = 4 };
constexpr int32_t kTypeThemeCount = 5;

// The member's own name ("SNDW", "BURGER", ...): test labels and the theme pictures' names.
constexpr const char* TypeThemeName(TypeTheme t)
{
    constexpr const char* names[] = {"SNDW", "BURGER", "SUSHI", "FRUIT", "CAKE"};
    const auto i = static_cast<int32_t>(t);
    return i >= 0 && i < kTypeThemeCount ? names[i] : "?";
}
