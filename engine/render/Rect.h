/*
 * A small value type holding a corner and a size, from which the far edges and centre are worked
 * out on demand.
 */
#pragma once
#include "engine/scene/Vector2.h"

namespace engine {

// An axis-aligned rectangle: x, y is the lower-left corner (or top-left in y-down spaces).
struct Rect {
    float x = 0.f, y = 0.f, width = 0.f, height = 0.f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) { }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vector2 size() const { return {width, height}; }
    // All four edges count as inside, so two rectangles sharing an edge both contain a point on
    // it. A negative width or height contains nothing.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    // Compares the four floats exactly, with no tolerance.
    constexpr bool operator==(const Rect&) const = default;
};

} // namespace engine
