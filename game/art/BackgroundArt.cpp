/*
 * Paints the food-theme backdrops in code. BackgroundArt::Paint builds a Canvas, lets one scene
 * function chosen by the theme name draw on it, and moves the finished bitmap out. Scenes place
 * shapes mostly as fractions of the canvas, so the same code serves the full backdrop and the
 * smaller theme card. Order matters within a scene: wall or sky is painted first, and the counter
 * or floor from 0.66 of the height covers whatever hangs over that edge.
 */
#include "game/art/BackgroundArt.h"

#include <cmath>

#include "engine/render/ImagePainter.h"

using engine::Bitmap;
using engine::ImagePainter;

namespace {
using P = ImagePainter;

// The image is declared before the painter because members are initialised in declaration order
// and the painter is built on the image. Scenes take the Canvas by reference, so they all draw
// into this one bitmap.
struct Canvas {
    Bitmap image;
    ImagePainter paint;
    float w, h;
    Canvas(int width, int height)
        : image(width, height, {0, 0, 0, 255}),
          paint(image),
          w(static_cast<float>(width)),
          h(static_cast<float>(height))
    { }
    // Turns a fraction of the height into a whole pixel row, cutting off the rest: at height 552,
    // 0.66 gives 364.32 and so row 364. Bands that use the same fraction get the same row.
    int Y(float fraction) const { return static_cast<int>(h * fraction); }
};

// Kitchen: warm wall with a window, tiled counter below.
void Sandwich(Canvas& c)
{
    c.paint.VerticalGradient(P::Hex(0xFFE9C2), P::Hex(0xF6C58E), 0, c.Y(0.66f));
    c.paint.Box({c.w * 0.18f, c.h * 0.08f}, {c.w * 0.82f, c.h * 0.36f}, P::Hex(0xFFFFFF), 10.f);
    c.paint.Box({c.w * 0.2f, c.h * 0.095f}, {c.w * 0.8f, c.h * 0.345f}, P::Hex(0xA8DBF5), 8.f);
    c.paint.Box({c.w * 0.495f, c.h * 0.09f}, {c.w * 0.505f, c.h * 0.35f}, P::Hex(0xFFFFFF));
    c.paint.Disc({c.w * 0.65f, c.h * 0.17f}, c.w * 0.05f, P::Hex(0xFFF3A0));
    c.paint.VerticalGradient(P::Hex(0xD89A5E), P::Hex(0xB5773F), c.Y(0.66f), c.Y(1.f));
    c.paint.Checker(c.w / 12.f, P::Hex(0xFFFFFF, 40), c.Y(0.7f), c.Y(1.f));
    // Painted last to hide the seam between wall and counter: it runs from 0.655 to 0.675 of the
    // height, across the edge at 0.66.
    c.paint.Box({0.f, c.h * 0.655f}, {c.w, c.h * 0.675f}, P::Hex(0x8E5A2C));
}

// Diner: red and cream stripes, round lamps, a chequered floor.
void Burger(Canvas& c)
{
    c.paint.VerticalGradient(P::Hex(0xF25C3B), P::Hex(0xD93A2B), 0, c.Y(0.66f));
    c.paint.Stripes(c.w / 6.f, c.w / 14.f, 0.f, P::Hex(0xFFE2B8, 70), 0, c.Y(0.66f));
    for (int i = 0; i < 3; ++i) {
        const float x = c.w * (0.2f + 0.3f * static_cast<float>(i));
        c.paint.Box({x - 1.f, 0.f}, {x + 1.f, c.h * 0.12f}, P::Hex(0x4A2418));
        c.paint.Disc({x, c.h * 0.14f}, c.w * 0.05f, P::Hex(0xFFE28A));
    }
    c.paint.VerticalGradient(P::Hex(0x3C2A22), P::Hex(0x24180F), c.Y(0.66f), c.Y(1.f));
    c.paint.Checker(c.w / 10.f, P::Hex(0xF3EBDD, 200), c.Y(0.7f), c.Y(1.f));
}

// Evening sky with a big sun, waves, a wooden counter.
void Sushi(Canvas& c)
{
    c.paint.VerticalGradient(P::Hex(0xFBE3D0), P::Hex(0xF7F1E6), 0, c.Y(0.66f));
    c.paint.Disc({c.w * 0.5f, c.h * 0.24f}, c.w * 0.22f, P::Hex(0xE8453C));
    for (int i = 0; i < 6; ++i) {
        // Centres run from the left edge to the right edge in fifths of the width, so the
        // outermost rings are half off the canvas. The counter painted below cuts off the foot of
        // each ring.
        const float x = c.w * (static_cast<float>(i) / 5.f);
        c.paint.Ring({x, c.h * 0.6f}, c.w * 0.1f, 4.f, P::Hex(0x3E6FA8, 200));
        c.paint.Ring({x, c.h * 0.6f}, c.w * 0.06f, 4.f, P::Hex(0x3E6FA8, 160));
    }
    c.paint.VerticalGradient(P::Hex(0xC99A62), P::Hex(0xA87845), c.Y(0.66f), c.Y(1.f));
    c.paint.Stripes(c.h / 14.f, 2.f, 40.f, P::Hex(0x8A5E33, 90), c.Y(0.66f), c.Y(1.f));
}

// Beach: blue sky, sun, sea, sand.
void Fruit(Canvas& c)
{
    c.paint.VerticalGradient(P::Hex(0x5FC8F0), P::Hex(0xBDEBFA), 0, c.Y(0.5f));
    c.paint.Disc({c.w * 0.78f, c.h * 0.12f}, c.w * 0.09f, P::Hex(0xFFE45C));
    for (int i = 0; i < 3; ++i) {
        const float x = c.w * (0.15f + 0.3f * static_cast<float>(i));
        // The middle puff sits 20 pixels lower than its neighbours; that offset is in pixels and
        // does not scale with the canvas.
        c.paint.Disc({x, c.h * 0.2f + static_cast<float>(i % 2) * 20.f}, c.w * 0.06f, P::Hex(0xFFFFFF, 220));
        c.paint.Disc({x + c.w * 0.06f, c.h * 0.2f + static_cast<float>(i % 2) * 20.f}, c.w * 0.05f,
                     P::Hex(0xFFFFFF, 220));
    }
    c.paint.VerticalGradient(P::Hex(0x1E9BC8), P::Hex(0x49C2D9), c.Y(0.5f), c.Y(0.66f));
    c.paint.VerticalGradient(P::Hex(0xF7DE9E), P::Hex(0xE9C27A), c.Y(0.66f), c.Y(1.f));
}

// Pastry shop: pink wall with polka dots, a cream counter with sprinkles.
void Cake(Canvas& c)
{
    c.paint.VerticalGradient(P::Hex(0xFBD3E3), P::Hex(0xE9C3F0), 0, c.Y(0.66f));
    for (int row = 0; row < 8; ++row) {
        for (int col = 0; col < 6; ++col) {
            // Odd rows shift by half a step, which staggers the dots: column 0 lies at 0 in row 0
            // and at a tenth of the width in row 1.
            const float x = c.w * (static_cast<float>(col) + (row % 2) * 0.5f) / 5.f;
            c.paint.Disc({x, c.h * 0.66f * static_cast<float>(row) / 7.f}, c.w * 0.025f, P::Hex(0xFFFFFF, 150));
        }
    }
    c.paint.VerticalGradient(P::Hex(0xFFF4E6), P::Hex(0xF4DCC4), c.Y(0.66f), c.Y(1.f));
    const std::uint32_t sprinkles[] = {0xF06292, 0x64B5F6, 0xFFD54F, 0x81C784};
    for (int i = 0; i < 60; ++i) {
        // Fixed multipliers scatter the sprinkles without random numbers, so each repaint looks
        // the same. At width 450, sprinkle 7 lands at 511.7 - 450 = 61.7; y stays between 0.7 and
        // 0.98 of the height.
        const float x = std::fmod(static_cast<float>(i) * 73.1f, c.w);
        const float y = c.h * (0.7f + 0.28f * std::fmod(static_cast<float>(i) * 0.618f, 1.f));
        c.paint.Box({x, y}, {x + 8.f, y + 3.f}, P::Hex(sprinkles[i % 4]), 1.5f);
    }
}
} // namespace

// A name added here also needs a branch in Paint, or its card and backdrop show the plain
// gradient.
const std::vector<std::string>& BackgroundArt::Themes()
{
    static const std::vector<std::string> themes{"SNDW", "BURGER", "SUSHI", "FRUIT", "CAKE"};
    return themes;
}

Bitmap BackgroundArt::Paint(const std::string& theme, int width, int height)
{
    Canvas c(width, height);
    if (theme == "SNDW")
        Sandwich(c);
    else if (theme == "BURGER")
        Burger(c);
    else if (theme == "SUSHI")
        Sushi(c);
    else if (theme == "FRUIT")
        Fruit(c);
    else if (theme == "CAKE")
        Cake(c);
    else
        c.paint.VerticalGradient(P::Hex(0x6A7A8C), P::Hex(0x2E3744));
    // A member of a local object is not moved implicitly on return, so without std::move the
    // pixels would be copied.
    return std::move(c.image);
}
