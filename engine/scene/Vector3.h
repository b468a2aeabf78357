/*
 * Supplies the three-part float value that positions, directions and scales are expressed in. It
 * converts to and from Vector2 implicitly, so flat and spatial code can mix without casts. Lengths
 * and distances build on sqrMagnitude, and the interpolation helpers on the plain operators.
 */
#pragma once
#include "engine/scene/Vector2.h"
#include <cmath>

namespace engine {

struct Vector3 {
    float x = 0.f, y = 0.f, z = 0.f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.f) : x(x_), y(y_), z(z_) { }
    // Deliberately not explicit: a Vector2 can be passed wherever a Vector3 is expected and lands
    // at z 0.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.f) { }

    static constexpr Vector3 zero() { return {0.f, 0.f, 0.f}; }
    static constexpr Vector3 one() { return {1.f, 1.f, 1.f}; }
    static constexpr Vector3 up() { return {0.f, 1.f, 0.f}; }
    static constexpr Vector3 down() { return {0.f, -1.f, 0.f}; }
    static constexpr Vector3 right() { return {1.f, 0.f, 0.f}; }
    static constexpr Vector3 left() { return {-1.f, 0.f, 0.f}; }
    static constexpr Vector3 forward() { return {0.f, 0.f, 1.f}; }
    static constexpr Vector3 back() { return {0.f, 0.f, -1.f}; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o)
    {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vector3& operator-=(Vector3 o)
    {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    Vector3& operator*=(float s)
    {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    constexpr bool operator==(const Vector3&) const = default;
    // Drops z silently, so a trip through Vector2 and back loses the depth.
    constexpr operator Vector2() const { return {x, y}; }

    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 normalized() const
    {
        float m = magnitude();
        // Vectors of length 1e-5 or less give zero instead of a direction made of rounding noise
        // or a division by zero; callers must expect a result that is not of unit length.
        return m > 1e-5f ? *this / m : zero();
    }

    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order of the arguments sets the sign: right() with up() gives forward(), (0, 0, 1), and
    // swapping them gives back().
    static constexpr Vector3 Cross(Vector3 a, Vector3 b)
    {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t)
    {
        t = t < 0.f ? 0.f : (t > 1.f ? 1.f : t);
        return a + (b - a) * t;
    }
    // Extrapolates outside 0..1: from 0 to 10, a t of 1.5 gives 15, where Lerp stops at 10.
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static Vector3 MoveTowards(Vector3 cur, Vector3 target, float maxDelta)
    {
        Vector3 d = target - cur;
        float m = d.magnitude();
        // Lands exactly on the target once it is within reach, so repeated calls neither overshoot
        // nor hover around it: from x 0 towards x 10, a step of 3 gives 3 and a step of 12 gives
        // 10. The zero test keeps the division below valid when maxDelta is negative, which
        // otherwise moves away from the target.
        if (m <= maxDelta || m == 0.f) return target;
        return cur + d / m * maxDelta;
    }
};

constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

} // namespace engine
