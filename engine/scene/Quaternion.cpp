#include "engine/scene/Quaternion.h"
#include "engine/scene/Lanes.h"
#include "engine/scene/Mathf.h"
#include <cmath>

namespace engine {

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis)
{
    Vector3 n = axis.normalized();
    float half = degrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float ex, float ey, float ez)
{
    return AngleAxis(ey, Vector3::up()) * AngleAxis(ex, Vector3::right()) * AngleAxis(ez, Vector3::forward());
}

Quaternion Quaternion::operator*(Quaternion o) const
{
    // Lane by lane (x, y, z, w) the four products are summed in the order the product is written
    // out, w * o.x + x * o.w + y * o.z - z * o.y for x; a subtraction is the sum of the negated
    // product, which is the same to the bit.
    Lanes v = w * Lanes{o.x, o.y, o.z, o.w};
    v = v + x * Lanes{o.w, -o.z, o.y, -o.x};
    v = v + y * Lanes{o.z, o.w, -o.x, -o.y};
    v = v + z * Lanes{-o.y, o.x, o.w, -o.z};
    return {v[0], v[1], v[2], v[3]};
}

Vector3 Quaternion::operator*(Vector3 v) const
{
    // v + 2w (u x v) + u x (2 (u x v)), with u the vector part, three lanes at a time.
    const Lanes u{x, y, z, 0.f}, p{v.x, v.y, v.z, 0.f};
    const Lanes u1 = TurnedOnce(u), u2 = TurnedTwice(u);
    const Lanes t = (u1 * TurnedTwice(p) - u2 * TurnedOnce(p)) * 2.f;
    const Lanes r = p + t * w + (u1 * TurnedTwice(t) - u2 * TurnedOnce(t));
    return {r[0], r[1], r[2]};
}

Quaternion Quaternion::normalized() const
{
    float m = std::sqrt(x * x + y * y + z * z + w * w);
    if (m < 1e-9f) return identity();
    return {x / m, y / m, z / m, w / m};
}

static float WrapDegrees(float a)
{
    a = std::fmod(a, 360.f);
    if (a < 0.f) a += 360.f;
    if (a >= 359.9995f) a = 0.f;
    return a;
}

Vector3 Quaternion::eulerAngles() const
{
    Quaternion q = normalized();
    // Rotation matrix entries needed for the Z-X-Y decomposition.
    float m02 = 2.f * (q.x * q.z + q.w * q.y);
    float m12 = 2.f * (q.y * q.z - q.w * q.x);
    float m22 = 1.f - 2.f * (q.x * q.x + q.y * q.y);
    float m10 = 2.f * (q.x * q.y + q.w * q.z);
    float m11 = 1.f - 2.f * (q.x * q.x + q.z * q.z);
    float m20 = 2.f * (q.x * q.z - q.w * q.y);
    float m00 = 1.f - 2.f * (q.y * q.y + q.z * q.z);
    float sx = Mathf::Clamp(-m12, -1.f, 1.f);
    float ex = std::asin(sx);
    float ey, ez;
    if (std::fabs(sx) < 0.99999f) {
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        ey = std::atan2(-m20, m00);
        ez = 0.f;
    }
    return {WrapDegrees(ex * Mathf::Rad2Deg), WrapDegrees(ey * Mathf::Rad2Deg), WrapDegrees(ez * Mathf::Rad2Deg)};
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t)
{
    float d = Dot(a, b);
    if (d < 0.f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    if (d > 0.9995f) {
        Quaternion r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
        return r.normalized();
    }
    float theta = std::acos(d);
    float s = std::sin(theta);
    float wa = std::sin((1.f - t) * theta) / s;
    float wb = std::sin(t * theta) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

float Quaternion::Angle(Quaternion a, Quaternion b)
{
    float d = std::fabs(Dot(a.normalized(), b.normalized()));
    return d > 0.999999f ? 0.f : std::acos(Mathf::Clamp(d, -1.f, 1.f)) * 2.f * Mathf::Rad2Deg;
}

} // namespace engine
