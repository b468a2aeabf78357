#pragma once
#include <array>
#include <box2d/box2d.h>

namespace engine {

// A fixture's vertices in metres, in its body's space: the hull of a box's eight projected corners,
// so never more than eight, kept without the heap (a tilting piece is outlined every frame).
struct ShapeOutline {
    std::array<b2Vec2, 8> points;
    int count = 0;

    bool empty() const { return count == 0; }
};

} // namespace engine
