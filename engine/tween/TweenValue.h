#pragma once

#include <cmath>

namespace engine {

// How a tween mixes values of one type. The generic form covers any type with
// +, - and * float (vectors, colours); types that need more get a specialisation.
template <class T>
struct TweenValue {
    static T Lerp(const T& from, const T& to, float t) { return from + (to - from) * t; }
    static T Offset(const T& base, const T& direction, float amount) { return base + direction * amount; }
    static T Snap(const T& value) { return value; }
};

template <>
struct TweenValue<float> {
    static float Lerp(float from, float to, float t) { return from + (to - from) * t; }
    static float Offset(float base, float direction, float amount) { return base + direction * amount; }
    static float Snap(float value) { return std::round(value); }
};

} // namespace engine
