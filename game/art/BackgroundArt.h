#pragma once
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"

// The backdrop of each food theme, painted here: a wall or sky above, a counter or floor below
// (the final show of the table looks at the lower part).
class BackgroundArt {
public:
    static constexpr int kWidth = 450, kHeight = 552;
    // Theme names: "SNDW", "BURGER", "SUSHI", "FRUIT", "CAKE". Unknown names get a plain gradient.
    static engine::Bitmap Paint(const std::string& theme, int width = kWidth, int height = kHeight);
    static const std::vector<std::string>& Themes();
};
