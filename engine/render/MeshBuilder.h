#pragma once
#include <vector>

#include "engine/render/MeshData.h"
#include "engine/render/Outline2D.h"

namespace engine {

// Procedural solids, centred on the origin unless said otherwise; y is up.
// Neighbouring faces closer than about 45 degrees share smoothed normals, sharper edges stay crisp.
class MeshBuilder {
public:
    static MeshData Box(const glm::vec3& size);
    // Revolves a profile of (radius, y) points around the y axis. Walk the profile from the
    // bottom outwards and up (counter-clockwise in the radius-y plane); `closed` joins the last
    // point back to the first (rings, tubes).
    static MeshData Lathe(const std::vector<glm::vec2>& profile, int segments, bool closed = false);
    // Lifts an x-z outline into a slab of `height`, from -height/2 to +height/2.
    static MeshData Extrude(const Outline2D::Points& outline, float height);
    // Only the top and bottom faces of that slab: for a filling set into a rim (a crumb in its
    // crust, flesh in its skin) whose sides would be hidden inside the rim anyway.
    static MeshData Caps(const Outline2D::Points& outline, float height);

    static MeshData Cylinder(float radius, float height, int segments = 32);
    static MeshData Washer(float innerRadius, float outerRadius, float height, int segments = 32);
    static MeshData Cone(float radius, float height, int segments = 24);
    static MeshData Sphere(float radius, int rings = 12, int segments = 24);
    // The upper part of a sphere from latitude `fromDeg` (-90 = whole sphere) to the top, capped flat.
    static MeshData Dome(float radius, float fromDeg, int rings = 10, int segments = 28);
    static MeshData Torus(float ringRadius, float tubeRadius, int segments = 32, int sides = 12);
    static MeshData RoundedSlab(float width, float depth, float height, float radius);
    // `count` parallel prongs along -y from y = 0, spread along x, each tapering to a point.
    static MeshData Tines(int count, float length, float width, float spacing, float thickness);

    // A pose for a part: moved to (x, y, z), turned by `yawDeg` about y, then scaled.
    static glm::mat4 Pose(float x, float y, float z, float yawDeg, const glm::vec3& scale);
    // A turn by `radians` about `axis` through the origin.
    static glm::mat4 Turn(float radians, const glm::vec3& axis);

private:
    static void AddCaps(MeshData& mesh, const Outline2D::Points& counterClockwise, float halfHeight);
    static std::vector<glm::vec2> EdgeNormals(const std::vector<glm::vec2>& points, bool closed, bool outwardRight);
};

} // namespace engine
