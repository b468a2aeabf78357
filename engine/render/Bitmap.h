#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// An RGBA picture with 8 bits per channel, rows from the top.
// A picture whose painter gives the very same pixels every time can let its pixels go (once they
// are on the GPU) and has them painted again the next time they are read: by another window, a
// screenshot or anything else that looks at them. Such a picture is read, painted and let go on
// one thread at a time (the one that draws).
class Bitmap {
public:
    struct Pixel {
        std::uint8_t r = 0, g = 0, b = 0, a = 0;
        bool operator==(const Pixel&) const = default;
    };
    using Painter = std::function<Bitmap()>;

    Bitmap() = default;
    Bitmap(int width, int height);
    Bitmap(int width, int height, Pixel fill);
    // A picture of this size painted by `paint` the first time its pixels are read.
    static std::shared_ptr<Bitmap> Later(int width, int height, Painter paint);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }

    Pixel At(int x, int y) const { return Pixels()[Index(x, y)]; }
    void Set(int x, int y, Pixel p) { Own()[Index(x, y)] = p; }
    // Draws `p` over the pixel with its alpha (source-over blending); outside pixels are ignored.
    void Blend(int x, int y, Pixel p);
    void FlipVertical();
    // The next smaller mipmap level: half the size (rounded down, at least 1), each pixel the
    // average of the two by two it covers (the last row or column of an odd size is left out).
    Bitmap Halved() const;

    std::uint8_t* data() { return reinterpret_cast<std::uint8_t*>(Own().data()); }
    const std::uint8_t* data() const { return reinterpret_cast<const std::uint8_t*>(Pixels().data()); }

    // `paint` gives these very pixels again: from now on they can be let go. Changing a pixel
    // forgets it.
    void SetRepaint(Painter paint) { repaint_ = std::make_shared<const Painter>(std::move(paint)); }
    bool repaintable() const { return repaint_ != nullptr; }
    // Frees the pixels of a repaintable picture until they are read again; others keep theirs.
    void LetGo() const;
    // Paints a picture made for later now, as its first read would. One painted before (shown
    // already, its pixels let go since) is left as it is.
    void PaintAhead() const
    {
        if (!paintedOnce_) Pixels();
    }
    // Whether the pixels are in memory now.
    bool painted() const { return painted_; }
    // Keeps the pixels as runs of equal pixels until they are next read, for a picture made ahead
    // that may wait long before it shows (a window's box: a plain inside, soft edges). Reading
    // unpacks them, the very same; a picture that would not get smaller is left as it is.
    void Pack() const;
    bool packed() const { return !packed_.empty(); }

private:
    std::size_t Index(int x, int y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }
    const std::vector<Pixel>& Pixels() const
    {
        if (!painted_) packed_.empty() ? Repaint() : Unpack();
        return pixels_;
    }
    // The pixels, to be changed: the painter no longer gives them.
    std::vector<Pixel>& Own()
    {
        Pixels();
        repaint_.reset();
        return pixels_;
    }
    void Repaint() const;
    void Unpack() const;

    struct Run {
        Pixel pixel;
        std::uint32_t count = 0;
    };

    int width_ = 0;
    int height_ = 0;
    mutable std::vector<Pixel> pixels_;
    mutable std::vector<Run> packed_;
    mutable bool painted_ = true;
    mutable bool paintedOnce_ = true;
    std::shared_ptr<const Painter> repaint_;
};

} // namespace engine
