/*
 * Keeps a picture's pixels in one of three states: plain in memory, packed as runs, or dropped
 * until a painter makes them again. Reads go through Pixels(), which unpacks when there are runs
 * and repaints otherwise, so even const calls may refill the mutable storage. Writes go through
 * Own(), which also drops the painter. The flag painted_ says whether pixels_ can be used, while
 * the size stays known in each state.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>
#include <string>

#include "engine/log/Debug.h"

namespace engine {

Bitmap::Bitmap(int width, int height) : Bitmap(width, height, Pixel{}) { }

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill)
{ }

std::shared_ptr<Bitmap> Bitmap::Later(int width, int height, Painter paint)
{
    auto later = std::make_shared<Bitmap>();
    later->width_ = std::max(0, width);
    later->height_ = std::max(0, height);
    later->SetRepaint(std::move(paint));
    // A new Bitmap counts as painted; clearing this sends the first read to Repaint(), and
    // clearing paintedOnce_ lets PaintAhead() do the same early.
    later->painted_ = false;
    later->paintedOnce_ = false;
    return later;
}

void Bitmap::LetGo() const
{
    // A packed picture has painted_ false too, so its runs survive this call.
    if (!repaint_ || !painted_) return;
    std::vector<Pixel>().swap(pixels_);
    painted_ = false;
}

void Bitmap::Pack() const
{
    if (!painted_ || pixels_.empty()) return;
    std::vector<Run> runs;
    for (const Pixel& p : pixels_) {
        // With 100 pixels, 25 runs are allowed and the need for a 26th gives up; pixels_ is
        // untouched until the scan has succeeded.
        if (runs.empty() || !(runs.back().pixel == p)) {
            // Kept only when it at least halves the bytes (a run takes two pixels' room).
            if (runs.size() * 4 >= pixels_.size()) return;
            runs.push_back({p, 0});
        }
        ++runs.back().count;
    }
    packed_ = std::move(runs);
    packed_.shrink_to_fit();
    std::vector<Pixel>().swap(pixels_);
    painted_ = false;
}

void Bitmap::Unpack() const
{
    pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
    auto to = pixels_.begin();
    // The run counts add up to width times height, so the fill ends exactly at the end of pixels_.
    for (const Run& run : packed_) to = std::fill_n(to, run.count, run.pixel);
    std::vector<Run>().swap(packed_);
    painted_ = true;
}

void Bitmap::Repaint() const
{
    Bitmap again = (*repaint_)();
    painted_ = paintedOnce_ = true;
    if (again.width_ == width_ && again.height_ == height_) {
        // Own() drops the painter of the temporary only; this picture keeps its own and can be let
        // go again.
        pixels_ = std::move(again.Own());
        return;
    }
    // Keeps the size everything was laid out by; the pixels are lost, and the log says so.
    Debug::LogError("Bitmap: a picture painted again came out " + std::to_string(again.width_) + " x " +
                    std::to_string(again.height_) + " instead of " + std::to_string(width_) + " x " +
                    std::to_string(height_));
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Pixel{});
}

void Bitmap::Blend(int x, int y, Pixel p)
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    Pixel& d = Own()[Index(x, y)];
    const int a = p.a;
    const int inv = 255 - a;
    auto mix = [&](std::uint8_t src, std::uint8_t dst) {
        // Adding 127 rounds to nearest: 200 at alpha 128 over 100 gives (25600 + 12700 + 127) /
        // 255 = 150.
        return static_cast<std::uint8_t>((src * a + dst * inv + 127) / 255);
    };
    d.r = mix(p.r, d.r);
    d.g = mix(p.g, d.g);
    d.b = mix(p.b, d.b);
    d.a = static_cast<std::uint8_t>(a + (d.a * inv + 127) / 255);
}

void Bitmap::FlipVertical()
{
    // Fetches the pixels before the iterators are taken and forgets the painter, which would give
    // the rows unflipped. The middle row of an odd height stays put.
    Own();
    for (int y = 0; y < height_ / 2; ++y) {
        auto top = pixels_.begin() + static_cast<std::ptrdiff_t>(Index(0, y));
        auto bottom = pixels_.begin() + static_cast<std::ptrdiff_t>(Index(0, height_ - 1 - y));
        std::swap_ranges(top, top + width_, bottom);
    }
}

Bitmap Bitmap::Halved() const
{
    if (empty()) return Bitmap();
    Bitmap half(std::max(1, width_ / 2), std::max(1, height_ / 2));
    for (int y = 0; y < half.height_; ++y) {
        // The clamp matters for a side of 1, where both samples fall on row 0 and the single row
        // is averaged with itself.
        const int y0 = std::min(2 * y, height_ - 1), y1 = std::min(2 * y + 1, height_ - 1);
        for (int x = 0; x < half.width_; ++x) {
            const int x0 = std::min(2 * x, width_ - 1), x1 = std::min(2 * x + 1, width_ - 1);
            const Pixel a = At(x0, y0), b = At(x1, y0), c = At(x0, y1), d = At(x1, y1);
            auto mean = [](int p, int q, int r, int s) { return static_cast<std::uint8_t>((p + q + r + s + 2) / 4); };
            half.Set(x, y,
                     {mean(a.r, b.r, c.r, d.r), mean(a.g, b.g, c.g, d.g), mean(a.b, b.b, c.b, d.b),
                      mean(a.a, b.a, c.a, d.a)});
        }
    }
    return half;
}

} // namespace engine
