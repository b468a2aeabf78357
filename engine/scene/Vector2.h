/*
 * Supplies a small two-part float value with the arithmetic used for points and offsets in a
 * plane. Operators return new values, while the compound forms change the left side and return it
 * for chaining.
 */
#pragma once
#include <cmath>

namespace engine {

struct Vector2 {
    float x = 0.f, y = 0.f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) { }

    static constexpr Vector2 zero() { return {0.f, 0.f}; }
    static constexpr Vector2 one() { return {1.f, 1.f}; }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o)
    {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vector2& operator-=(Vector2 o)
    {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vector2& operator*=(float s)
    {
        x *= s;
        y *= s;
        return *this;
    }
    // Compares the parts exactly, without a tolerance, so results of different calculations may
    // differ by rounding.
    constexpr bool operator==(const Vector2&) const = default;

    float magnitude() const { return std::sqrt(x * x + y * y); }
    // Saves the square root when comparing lengths; the limit must then be squared as well: (3, 4)
    // gives 25, against a length of 5.
    float sqrMagnitude() const { return x * x + y * y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t)
    {
        // Clamped to 0..1, so the result does not run past a or b.
        t = t < 0.f ? 0.f : (t > 1.f ? 1.f : t);
        return a + (b - a) * t;
    }
};

constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

} // namespace engine
