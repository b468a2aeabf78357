/*
 * Rotation value type whose product a * b applies b first, then a. The default is the identity,
 * and AngleAxis and Euler build rotations from degrees.
 */
#pragma once
#include "engine/scene/Vector3.h"

namespace engine {

// Rotation. Euler angles are in degrees and applied Z, then X, then Y.
struct Quaternion {
    float x = 0.f, y = 0.f, z = 0.f, w = 1.f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) { }

    static constexpr Quaternion identity() { return {0.f, 0.f, 0.f, 1.f}; }
    static Quaternion Euler(float ex, float ey, float ez);
    static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // This is the conjugate, which equals the inverse only for a unit quaternion; normalize others
    // first.
    static Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    // Negates b when the dot product is negative, so the blend takes the shorter way round.
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // Angle in degrees between two rotations.
    static float Angle(Quaternion a, Quaternion b);

    Vector3 eulerAngles() const;
    Quaternion normalized() const;

    Quaternion operator*(Quaternion o) const;
    Vector3 operator*(Vector3 v) const;
    // Compares components exactly: q and -q turn a vector alike but are unequal.
    constexpr bool operator==(const Quaternion&) const = default;
};

} // namespace engine
