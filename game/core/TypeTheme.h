#pragma once
#include <cstdint>

// Food theme of a song: food set, background and card picture.
enum class TypeTheme : int32_t { SNDW = 0, BURGER = 1, SUSHI = 2, FRUIT = 3, CAKE = 4 };
constexpr int32_t kTypeThemeCount = 5;
