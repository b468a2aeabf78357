#pragma once
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// Closed 2D outlines in the x-z plane, counter-clockwise, for extruded food shapes.
class Outline2D {
public:
    using Points = std::vector<glm::vec2>;

    static Points Ellipse(float radiusX, float radiusZ, int segments = 32);
    static Points Circle(float radius, int segments = 32) { return Ellipse(radius, radius, segments); }
    static Points RoundedRect(float width, float depth, float radius, int cornerSegments = 4);
    // A circle whose radius waves `waves` times: lettuce edges, bumpy cutlets.
    static Points Wavy(float radius, int waves, float amplitude, int segments = 64);
    // The classic slice from a loaf: straight sides below, a wider domed crown above.
    static Points BreadSlice(float width, float depth, int segments = 40);
    static Points Heart(float size, int segments = 48);
    // A pie piece: the centre plus an arc from `fromDeg` to `toDeg`.
    static Points Sector(float radius, float fromDeg, float toDeg, int segments = 24);

    static float SignedArea(const Points& points);
    static Points CounterClockwise(Points points);
    static Points Scaled(const Points& points, float factor);
};

} // namespace engine
