#pragma once
#include "engine/scene/Quaternion.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/Vector3.h"
#include <cmath>

namespace engine {

// Straight-line mixing for any type with +, - and * float (numbers, vectors, colours).
template <typename T> struct LinearTweenValue {
    static T Lerp(const T& from, const T& to, float t) { return from + (to - from) * t; }
    static T Offset(const T& base, const T& direction, float amount) { return base + direction * amount; }
};

// How a tween mixes and snaps values of one type; types that need more get a specialisation.
template <typename T> struct TweenValue : LinearTweenValue<T> {
    static T Snap(const T& value) { return value; }
};

// Snapping rounds to whole numbers: scene units, canvas pixels, counters.
template <> struct TweenValue<float> : LinearTweenValue<float> {
    static float Snap(float value) { return std::round(value); }
};

template <> struct TweenValue<Vector2> : LinearTweenValue<Vector2> {
    static Vector2 Snap(Vector2 v) { return {std::round(v.x), std::round(v.y)}; }
};

template <> struct TweenValue<Vector3> : LinearTweenValue<Vector3> {
    static Vector3 Snap(Vector3 v) { return {std::round(v.x), std::round(v.y), std::round(v.z)}; }
};

// Rotations take the shortest way round; overshooting eases swing past the end.
template <> struct TweenValue<Quaternion> {
    static Quaternion Lerp(Quaternion from, Quaternion to, float t) { return Quaternion::SlerpUnclamped(from, to, t); }
    static Quaternion Snap(Quaternion q) { return q; }
};

} // namespace engine
