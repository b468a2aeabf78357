/*
 * Builds six inward-facing planes from a camera pose and tests boxes against them. Through() makes
 * each plane, FromCamera() fills the array, and Intersects() rejects a box as soon as one plane
 * has it wholly outside. Points are tested as boxes of no size.
 */
#include "engine/render/Frustum.h"

#include <cmath>

namespace engine {
namespace {
Frustum::Plane Through(Vector3 point, Vector3 inward)
{
    const Vector3 n = inward.normalized();
    // Makes the signed distance zero at `point`: facing +z through z = 0.3 stores -0.3, so z = 5
    // measures 4.7.
    return {n, -Vector3::Dot(n, point)};
}
} // namespace

Frustum Frustum::FromCamera(Vector3 position, Vector3 right, Vector3 up, Vector3 forward, float fieldOfView,
                            float aspect, float nearClip, float farClip)
{
    const float tanHalf = std::tan(fieldOfView * 0.5f * 3.14159265f / 180.f);
    const Vector3 h = right * (tanHalf * aspect);
    const Vector3 v = up * tanHalf;
    Frustum f;
    f.planes_[0] = Through(position + forward * nearClip, forward);
    f.planes_[1] = Through(position + forward * farClip, -forward);
    // Side planes pass through the eye; their inward normals lie between the edge rays.
    f.planes_[2] = Through(position, Vector3::Cross(up, forward - h)); // left
    // The operands swap so the normal still points in: at 90 degrees and aspect 1, left gives
    // (0.71, 0, 0.71) and right (-0.71, 0, 0.71).
    f.planes_[3] = Through(position, Vector3::Cross(forward + h, up)); // right
    f.planes_[4] = Through(position, Vector3::Cross(forward - v, right)); // bottom
    f.planes_[5] = Through(position, Vector3::Cross(right, forward + v)); // top
    return f;
}

bool Frustum::Intersects(Vector3 center, Vector3 extents) const
{
    for (const Plane& p : planes_) {
        const float reach =
            std::fabs(p.normal.x) * extents.x + std::fabs(p.normal.y) * extents.y + std::fabs(p.normal.z) * extents.z;
        // `reach` is how far the box extends along the normal; half sizes of 1 against (0.71, 0,
        // 0.71) let the centre lie 1.41 outside.
        if (p.SignedDistance(center) < -reach) return false;
    }
    return true;
}

bool Frustum::Contains(Vector3 point) const { return Intersects(point, Vector3::zero()); }

} // namespace engine
