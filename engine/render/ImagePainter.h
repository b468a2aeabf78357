#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/render/Image.h"

namespace engine {

// Simple anti-aliased drawing on an Image: gradients, discs, rings, boxes, stripes.
// Coordinates are pixels from the top-left corner.
class ImagePainter {
public:
    explicit ImagePainter(Image& image) : image_(image) {}

    static Image::Pixel Hex(std::uint32_t rgb, std::uint8_t alpha = 255);
    static Image::Pixel Mix(Image::Pixel a, Image::Pixel b, float t);

    void VerticalGradient(Image::Pixel top, Image::Pixel bottom, int fromY = 0, int toY = -1);
    void Disc(glm::vec2 center, float radius, Image::Pixel color);
    void Ring(glm::vec2 center, float radius, float width, Image::Pixel color);
    void Box(glm::vec2 min, glm::vec2 max, Image::Pixel color, float cornerRadius = 0.f);
    // Diagonal or straight bands across the whole picture.
    void Stripes(float period, float width, float slope, Image::Pixel color, int fromY = 0, int toY = -1);
    void Checker(float cell, Image::Pixel color, int fromY, int toY);

private:
    // Blends `color` at each pixel with coverage = distance(x, y) mapped through one pixel of soft edge.
    template <typename Distance>
    void Shape(glm::ivec2 min, glm::ivec2 max, Image::Pixel color, Distance distance);

    Image& image_;
};

}  // namespace engine
