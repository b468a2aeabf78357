/*
 * Stateless helpers for clamping, interpolation, rounding and angles, where Repeat builds on Clamp
 * and PingPong on Repeat.
 */
#pragma once
#include <algorithm>
#include <cmath>

namespace engine {

// Float helpers with the conventions game code expects (degrees, clamped lerps).
struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.f;
    static constexpr float Rad2Deg = 180.f / PI;
    static constexpr float Epsilon = 1e-6f;

    static float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
    static int Clamp(int v, int lo, int hi) { return std::min(std::max(v, lo), hi); }
    static float Clamp01(float v) { return Clamp(v, 0.f, 1.f); }
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Equal ends return 0, which avoids dividing by zero.
    static float InverseLerp(float a, float b, float v) { return a == b ? 0.f : Clamp01((v - a) / (b - a)); }
    static float Abs(float v) { return std::fabs(v); }
    static float Sign(float v) { return v >= 0.f ? 1.f : -1.f; }
    static int RoundToInt(float v) { return static_cast<int>(std::lround(v)); }
    static int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
    static int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
    static bool Approximately(float a, float b)
    {
        // The tolerance grows with the larger magnitude but never drops below 8e-6: near 1000 it
        // is about 0.001, and under 8 the floor applies.
        return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.f);
    }
    static float MoveTowards(float cur, float target, float maxDelta)
    {
        // Landing exactly on the target prevents overshoot: 9 towards 10 by 3 gives 10, not 12.
        if (std::fabs(target - cur) <= maxDelta) return target;
        return cur + Sign(target - cur) * maxDelta;
    }
    // Angle in degrees wrapped to [-180, 180).
    static float DeltaAngle(float from, float to)
    {
        // fmod leaves d strictly between -360 and 360, so one correction is enough: from 350 to 10
        // gives -340, then 20.
        float d = std::fmod(to - from, 360.f);
        if (d >= 180.f) d -= 360.f;
        if (d < -180.f) d += 360.f;
        return d;
    }
    // floor makes negatives wrap upwards: Repeat(-1, 3) is 2.
    static float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.f, length); }
    static float PingPong(float t, float length)
    {
        // With length 3, t = 5 stays 5 in the doubled range and folds back to 1.
        t = Repeat(t, length * 2.f);
        return length - std::fabs(t - length);
    }
};

} // namespace engine
