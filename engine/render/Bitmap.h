#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// An RGBA picture with 8 bits per channel, rows from the top.
class Bitmap {
public:
    struct Pixel {
        std::uint8_t r = 0, g = 0, b = 0, a = 0;
        bool operator==(const Pixel&) const = default;
    };

    Bitmap() = default;
    Bitmap(int width, int height);
    Bitmap(int width, int height, Pixel fill);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }

    Pixel At(int x, int y) const { return pixels_[Index(x, y)]; }
    void Set(int x, int y, Pixel p) { pixels_[Index(x, y)] = p; }
    // Draws `p` over the pixel with its alpha (source-over blending); outside pixels are ignored.
    void Blend(int x, int y, Pixel p);
    void FlipVertical();
    // The next smaller mipmap level: half the size (rounded down, at least 1), each pixel the
    // average of the two by two it covers (the last row or column of an odd size is left out).
    Bitmap Halved() const;

    std::uint8_t* data() { return reinterpret_cast<std::uint8_t*>(pixels_.data()); }
    const std::uint8_t* data() const { return reinterpret_cast<const std::uint8_t*>(pixels_.data()); }

private:
    std::size_t Index(int x, int y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

} // namespace engine
