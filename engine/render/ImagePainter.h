#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Bitmap.h"

namespace engine {

// Simple anti-aliased drawing on an Bitmap: gradients, discs, rings, boxes, stripes.
// Coordinates are pixels from the top-left corner.
class ImagePainter {
public:
    explicit ImagePainter(Bitmap& image) : image_(image) { }

    static Bitmap::Pixel Hex(std::uint32_t rgb, std::uint8_t alpha = 255);
    static Bitmap::Pixel Mix(Bitmap::Pixel a, Bitmap::Pixel b, float t);

    void VerticalGradient(Bitmap::Pixel top, Bitmap::Pixel bottom, int fromY = 0, int toY = -1);
    void Disc(glm::vec2 center, float radius, Bitmap::Pixel color);
    void Ring(glm::vec2 center, float radius, float width, Bitmap::Pixel color);
    void Box(glm::vec2 min, glm::vec2 max, Bitmap::Pixel color, float cornerRadius = 0.f);
    // Diagonal or straight bands across the whole picture.
    void Stripes(float period, float width, float slope, Bitmap::Pixel color, int fromY = 0, int toY = -1);
    void Checker(float cell, Bitmap::Pixel color, int fromY, int toY);
    // A filled polygon (any winding; crossing edges fill by the even-odd rule).
    void Polygon(const std::vector<glm::vec2>& points, Bitmap::Pixel color);
    // Draws `stamp` (for example rasterised text) over the picture with its top-left corner at `at`, tinted.
    void Stamp(const Bitmap& stamp, glm::vec2 at, Bitmap::Pixel tint);
    // Sets the pixels from `min` to `max` (inclusive) to `color`, without blending.
    void Fill(glm::ivec2 min, glm::ivec2 max, Bitmap::Pixel color);
    // The shapes leave the pixels from `min` to `max` (inclusive) as they are, until the hole is
    // closed: where an opaque fill will cover them anyway, painting what lies below is wasted.
    void LeaveHole(glm::ivec2 min, glm::ivec2 max)
    {
        holeMin_ = min;
        holeMax_ = max;
    }
    void CloseHole() { LeaveHole({0, 0}, {-1, -1}); }

private:
    // Blends `color` at each pixel with coverage = distance(x, y) mapped through one pixel of soft edge.
    template <typename Distance> void Shape(glm::ivec2 min, glm::ivec2 max, Bitmap::Pixel color, Distance distance);

    Bitmap& image_;
    glm::ivec2 holeMin_{0, 0}, holeMax_{-1, -1};
};

} // namespace engine
