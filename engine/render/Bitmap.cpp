#include "engine/render/Bitmap.h"

#include <algorithm>

namespace engine {

Bitmap::Bitmap(int width, int height) : Bitmap(width, height, Pixel{}) { }

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill)
{ }

void Bitmap::Blend(int x, int y, Pixel p)
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    Pixel& d = pixels_[Index(x, y)];
    const int a = p.a;
    const int inv = 255 - a;
    auto mix = [&](std::uint8_t src, std::uint8_t dst) {
        return static_cast<std::uint8_t>((src * a + dst * inv + 127) / 255);
    };
    d.r = mix(p.r, d.r);
    d.g = mix(p.g, d.g);
    d.b = mix(p.b, d.b);
    d.a = static_cast<std::uint8_t>(a + (d.a * inv + 127) / 255);
}

void Bitmap::FlipVertical()
{
    for (int y = 0; y < height_ / 2; ++y) {
        auto top = pixels_.begin() + static_cast<std::ptrdiff_t>(Index(0, y));
        auto bottom = pixels_.begin() + static_cast<std::ptrdiff_t>(Index(0, height_ - 1 - y));
        std::swap_ranges(top, top + width_, bottom);
    }
}

} // namespace engine
