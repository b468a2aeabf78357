/*
 * An RGBA colour of four floats, opaque white by default, with arithmetic that treats alpha like
 * the other channels. Results are not clamped, so sums and scaled colours can leave the 0 to 1
 * range.
 */
#pragma once

namespace engine {

struct Color {
    float r = 1.f, g = 1.f, b = 1.f, a = 1.f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.f) : r(r_), g(g_), b(b_), a(a_) { }

    static constexpr Color white() { return {1.f, 1.f, 1.f, 1.f}; }
    static constexpr Color black() { return {0.f, 0.f, 0.f, 1.f}; }
    static constexpr Color clear() { return {0.f, 0.f, 0.f, 0.f}; }
    static constexpr Color red() { return {1.f, 0.f, 0.f, 1.f}; }
    static constexpr Color green() { return {0.f, 1.f, 0.f, 1.f}; }
    static constexpr Color yellow() { return {1.f, 0.92f, 0.016f, 1.f}; }
    // From 0-255 channels, as colours are usually picked.
    static constexpr Color FromBytes(int r, int g, int b, int a = 255)
    {
        // Dividing by a float keeps the fraction: 51 becomes 0.2 and 255 becomes 1.
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr bool operator==(const Color&) const = default;

    // A t outside 0 to 1 runs past the ends: from 0 to 1 with t 1.5, a channel gets 1.5.
    static constexpr Color LerpUnclamped(Color x, Color y, float t) { return x + (y - x) * t; }
    static constexpr Color Lerp(Color x, Color y, float t)
    {
        // Only t is limited, so t 1.5 gives y.
        return LerpUnclamped(x, y, t < 0.f ? 0.f : (t > 1.f ? 1.f : t));
    }
};

} // namespace engine
