/*
 * Turns shapes into blended pixels on the bitmap it holds by reference. Disc, Ring, Box, Stripes
 * and Polygon each hand Shape a bounding rectangle and a signed distance function, negative inside
 * the shape, and Shape clips, converts distance to coverage and blends. VerticalGradient, Checker
 * and Stamp blend directly and Fill sets pixels, so these four ignore the hole that Shape
 * respects. Drawing happens at once, so the order of calls decides what ends up on top.
 */
#include "engine/render/ImagePainter.h"

#include <algorithm>
#include <cmath>

namespace engine {

Bitmap::Pixel ImagePainter::Hex(std::uint32_t rgb, std::uint8_t alpha)
{
    // The narrowing casts keep the low eight bits of each shift: 0x336699 gives 0x33, 0x66 and
    // 0x99, and bits above the lowest 24 are dropped.
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb),
            alpha};
}

Bitmap::Pixel ImagePainter::Mix(Bitmap::Pixel a, Bitmap::Pixel b, float t)
{
    auto lerp = [t](std::uint8_t x, std::uint8_t y) {
        // Rounds to nearest, so halfway from 0 to 255 is 128. Keep t within 0 to 1, as values
        // beyond it can leave the byte range.
        return static_cast<std::uint8_t>(std::lround(static_cast<float>(x) + (static_cast<float>(y) - x) * t));
    };
    return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), lerp(a.a, b.a)};
}

template <typename Distance>
void ImagePainter::Shape(glm::ivec2 min, glm::ivec2 max, Bitmap::Pixel color, Distance distance)
{
    // Clipping lets callers pass rectangles that overhang the bitmap; one wholly outside ends with
    // min above max and the loops do not run.
    min = glm::max(min, glm::ivec2(0));
    max = glm::min(max, glm::ivec2(image_.width() - 1, image_.height() - 1));
    for (int y = min.y; y <= max.y; ++y) {
        const bool holeRow = y >= holeMin_.y && y <= holeMax_.y;
        for (int x = min.x; x <= max.x; ++x) {
            if (holeRow && x >= holeMin_.x && x <= holeMax_.x) {
                // Jumps to the hole's last column and lets the loop's increment step past it. A
                // closed hole has its maximum at -1, so no row matches.
                x = holeMax_.x;
                continue;
            }
            // Distance is measured at the pixel's centre, hence the half-pixel offset.
            const float d = distance(glm::vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
            // An edge through the pixel centre gives half coverage; half a pixel further in or out
            // gives full or none. At d = 0.25 an alpha of 200 becomes 50.
            const float coverage = std::clamp(0.5f - d, 0.f, 1.f);
            if (coverage <= 0.f) continue;
            Bitmap::Pixel p = color;
            p.a = static_cast<std::uint8_t>(std::lround(static_cast<float>(color.a) * coverage));
            image_.Blend(x, y, p);
        }
    }
}

void ImagePainter::VerticalGradient(Bitmap::Pixel top, Bitmap::Pixel bottom, int fromY, int toY)
{
    if (toY < 0) toY = image_.height() - 1;
    // At least 1, so a gradient of a single row does not divide by zero.
    const float span = static_cast<float>(std::max(1, toY - fromY));
    for (int y = std::max(0, fromY); y <= std::min(toY, image_.height() - 1); ++y) {
        // The blend counts from the unclipped fromY, so a gradient from -10 to 10 is already
        // halfway at row 0.
        const Bitmap::Pixel p = Mix(top, bottom, static_cast<float>(y - fromY) / span);
        for (int x = 0; x < image_.width(); ++x) image_.Blend(x, y, p);
    }
}

void ImagePainter::Disc(glm::vec2 center, float radius, Bitmap::Pixel color)
{
    // The extra pixel on each side keeps the soft edge from being cut off by the rectangle.
    const glm::ivec2 min(glm::floor(center - radius - 1.f)), max(glm::ceil(center + radius + 1.f));
    Shape(min, max, color, [&](glm::vec2 p) { return glm::length(p - center) - radius; });
}

void ImagePainter::Ring(glm::vec2 center, float radius, float width, Bitmap::Pixel color)
{
    const float outer = radius + width * 0.5f;
    const glm::ivec2 min(glm::floor(center - outer - 1.f)), max(glm::ceil(center + outer + 1.f));
    // Distance from the circle's centre line, less half the width: with radius 10 and width 4, a
    // point 11 from the centre gives -1 and one at 13 gives 1.
    Shape(min, max, color, [&](glm::vec2 p) { return std::fabs(glm::length(p - center) - radius) - width * 0.5f; });
}

void ImagePainter::Box(glm::vec2 min, glm::vec2 max, Bitmap::Pixel color, float cornerRadius)
{
    const glm::vec2 center = (min + max) * 0.5f;
    // The box is shrunk by the corner radius and the distance grown back by it below, which rounds
    // the corners. The radius should not exceed half the shorter side.
    const glm::vec2 half = (max - min) * 0.5f - cornerRadius;
    Shape(glm::ivec2(glm::floor(min)) - 1, glm::ivec2(glm::ceil(max)) + 1, color, [&](glm::vec2 p) {
        const glm::vec2 q = glm::abs(p - center) - half;
        // The first term is the distance outside the shrunk box, the second the negative depth
        // inside it; at most one of them is non-zero.
        return glm::length(glm::max(q, glm::vec2(0.f))) + std::min(std::max(q.x, q.y), 0.f) - cornerRadius;
    });
}

void ImagePainter::Stripes(float period, float width, float slope, Bitmap::Pixel color, int fromY, int toY)
{
    if (toY < 0) toY = image_.height() - 1;
    const glm::ivec2 min(0, fromY), max(image_.width() - 1, toY);
    // Dividing by this length makes u a true distance across the bands, so period and width stay
    // in pixels at any slope. Slope 0 gives vertical bands.
    const float norm = std::sqrt(1.f + slope * slope);
    Shape(min, max, color, [&](glm::vec2 p) {
        const float u = (p.x + p.y * slope) / norm;
        // floor keeps m between 0 and period even when a negative slope makes u negative. With
        // period 10 and width 4, the band covers m from 3 to 7.
        const float m = u - period * std::floor(u / period);
        return std::fabs(m - period * 0.5f) - width * 0.5f;
    });
}

void ImagePainter::Checker(float cell, Bitmap::Pixel color, int fromY, int toY)
{
    // A negative toY draws nothing here; it does not stand for the last row as in VerticalGradient
    // and Stripes.
    for (int y = std::max(0, fromY); y <= std::min(toY, image_.height() - 1); ++y) {
        for (int x = 0; x < image_.width(); ++x) {
            const int cx = static_cast<int>(static_cast<float>(x) / cell);
            // Rows count from fromY, so the pattern starts with a painted cell at the left of that
            // row.
            const int cy = static_cast<int>(static_cast<float>(y - fromY) / cell);
            if ((cx + cy) % 2 == 0) image_.Blend(x, y, color);
        }
    }
}

} // namespace engine

namespace engine {

void ImagePainter::Polygon(const std::vector<glm::vec2>& pts, Bitmap::Pixel color)
{
    if (pts.size() < 3) return;
    glm::vec2 lo = pts.front(), hi = pts.front();
    for (const glm::vec2& p : pts) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    Shape(glm::ivec2(glm::floor(lo)) - 1, glm::ivec2(glm::ceil(hi)) + 1, color, [&](glm::vec2 p) {
        float nearest = 1e9f;
        bool inside = false;
        // j trails i and starts at the last point, so the closing edge is tested too.
        for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            const glm::vec2 a = pts[j], b = pts[i];
            const glm::vec2 ab = b - a;
            // Finds the nearest point on the edge, held between its ends. The small floor avoids
            // 0/0 when two neighbouring points coincide.
            const float t = std::clamp(glm::dot(p - a, ab) / std::max(1e-6f, glm::dot(ab, ab)), 0.f, 1.f);
            nearest = std::min(nearest, glm::length(p - (a + ab * t)));
            // Each crossing to the right of p flips inside. Comparing both ends the same way
            // counts a shared corner consistently and skips horizontal edges, so the division
            // never sees a zero height.
            if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * ab.x) inside = !inside;
        }
        return inside ? -nearest : nearest;
    });
}

void ImagePainter::Fill(glm::ivec2 min, glm::ivec2 max, Bitmap::Pixel color)
{
    min = glm::max(min, glm::ivec2(0));
    max = glm::min(max, glm::ivec2(image_.width() - 1, image_.height() - 1));
    for (int y = min.y; y <= max.y; ++y)
        for (int x = min.x; x <= max.x; ++x) image_.Set(x, y, color);
}

void ImagePainter::Stamp(const Bitmap& stamp, glm::vec2 at, Bitmap::Pixel tint)
{
    // Snapping to whole pixels maps stamp pixels one to one, without resampling.
    const glm::ivec2 origin(glm::round(at));
    for (int y = 0; y < stamp.height(); ++y) {
        for (int x = 0; x < stamp.width(); ++x) {
            const Bitmap::Pixel s = stamp.At(x, y);
            if (s.a == 0) continue;
            Bitmap::Pixel p = tint;
            // Only the stamp's alpha is used, as a mask for the tint: 128 under a tint alpha of
            // 128 gives 64.
            p.a = static_cast<std::uint8_t>(s.a * tint.a / 255);
            image_.Blend(origin.x + x, origin.y + y, p);
        }
    }
}

} // namespace engine
