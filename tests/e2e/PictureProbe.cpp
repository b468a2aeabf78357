/*
 * Answers questions about a frame's pixels for the picture tests. Count and MeanX take screen
 * points and read through At, the one place that turns them into bitmap rows; DistinctColors reads
 * the bitmap directly, since direction does not matter to it.
 */
#include "PictureProbe.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>

using engine::Bitmap;

Bitmap::Pixel PictureProbe::At(engine::Vector2 s) const
{
    // Points outside the picture read its nearest edge pixel. In a picture 960 high, y = 0 is row
    // 959 and y = 959 is row 0.
    const int x = std::clamp(static_cast<int>(s.x), 0, picture_.width() - 1);
    const int y = std::clamp(picture_.height() - 1 - static_cast<int>(s.y), 0, picture_.height() - 1);
    return picture_.At(x, y);
}

int PictureProbe::DistinctColors() const
{
    std::set<int> colors;
    for (int y = 0; y < picture_.height(); y += 2) {
        for (int x = 0; x < picture_.width(); x += 2) {
            const Bitmap::Pixel p = picture_.At(x, y);
            // Five bits a channel: (255, 128, 0) gives 31, 16 and 0, packed as 32256.
            colors.insert((p.r / 8) << 10 | (p.g / 8) << 5 | (p.b / 8));
        }
    }
    return static_cast<int>(colors.size());
}

int PictureProbe::Count(engine::Vector2 s, int radius, const std::function<bool(Bitmap::Pixel)>& match) const
{
    int n = 0;
    // A square, not a disc: radius 6 looks at 13 x 13 = 169 points.
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            if (match(At({s.x + static_cast<float>(dx), s.y + static_cast<float>(dy)}))) ++n;
        }
    }
    return n;
}

float PictureProbe::MeanX(float yMin, float yMax, const std::function<bool(Bitmap::Pixel)>& match) const
{
    double sum = 0.0;
    int n = 0;
    for (int y = static_cast<int>(yMin); y <= static_cast<int>(yMax); ++y) {
        for (int x = 0; x < picture_.width(); ++x) {
            if (match(At({static_cast<float>(x), static_cast<float>(y)}))) {
                sum += x;
                ++n;
            }
        }
    }
    return n == 0 ? -1.f : static_cast<float>(sum / n);
}

bool PictureProbe::Near(Bitmap::Pixel a, Bitmap::Pixel b, int tolerance)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

bool PictureProbe::PlateLike(Bitmap::Pixel p)
{
    const int hi = std::max({p.r, p.g, p.b}), lo = std::min({p.r, p.g, p.b});
    // (200, 210, 195) passes with a spread of 15; (255, 255, 200) is bright but too yellow, with
    // 55.
    return lo > 185 && hi - lo < 28;
}

std::string PictureProbe::PicturesDir()
{
    std::filesystem::create_directories(ZS_PICTURES);
    return ZS_PICTURES;
}
