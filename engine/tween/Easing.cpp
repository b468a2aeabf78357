/*
 * Computes easing curves and maps them to and from their names. Evaluate settles the ends, Linear
 * and InOutBack itself; for the others it splits the enumerator's number into a family and a
 * direction, fetches the family's out-curve and plays it as it is, mirrored, or as two halves.
 * Enumerator order and the curve table must therefore stay in step.
 */
#include "engine/tween/Easing.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f; // overshoot of the Back curves (about 10 %)
constexpr float kBackInOut = kBack * 1.525f; // same overshoot when split in two halves
constexpr float kElasticPeriod = 0.3f;

// k equals w squared, so each arc meets the next at exactly 1: the first gives k / (w * w) = 1 at
// t = 1 / w, and the second dips to 0.75 at its middle and rises by 0.25 at its edges.
float OutBounce(float t)
{
    // Four parabolic arcs of shrinking height, the last one ending at 1.
    constexpr float k = 7.5625f;
    constexpr float w = 2.75f;
    if (t < 1.f / w) return k * t * t;
    if (t < 2.f / w) {
        t -= 1.5f / w;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / w) {
        t -= 2.25f / w;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / w;
    return k * t * t + 0.984375f;
}

float OutElastic(float t)
{
    // The formula leaves about 1.0005 at t = 1, so the ends are returned outright.
    if (t <= 0.f || t >= 1.f) return t <= 0.f ? 0.f : 1.f;
    const float shift = kElasticPeriod / 4.f;
    // The shift of a quarter period puts the sine at -1 when t = 0, which makes the curve start
    // from 0.
    return std::pow(2.f, -10.f * t) * std::sin((t - shift) * 2.f * kPi / kElasticPeriod) + 1.f;
}

// Without the test the curve would stop at 1 - 1/1024 instead of 1.
float OutExpo(float t) { return t >= 1.f ? 1.f : 1.f - std::pow(2.f, -10.f * t); }
float OutCirc(float t) { return std::sqrt(1.f - (t - 1.f) * (t - 1.f)); }
// Peaks at about 1.1 near t = 0.58, then settles back to 1.
float OutBack(float t)
{
    const float u = t - 1.f;
    return u * u * ((kBack + 1.f) * u + kBack) + 1.f;
}
float OutPower(float t, int power)
{
    const float u = 1.f - t;
    float p = u;
    for (int i = 1; i < power; ++i) p *= u;
    return 1.f - p;
}

// Mirrors of an out-curve: "in" is the out-curve played backwards and flipped.
template <class F> float InFrom(F out, float t) { return 1.f - out(1.f - t); }
// Each half runs at double speed and half height, meeting at 0.5. With the quadratic out-curve, t
// = 0.25 gives 0.5 * (1 - 0.75) = 0.125 and t = 0.75 gives 0.5 + 0.5 * 0.75 = 0.875.
template <class F> float InOutFrom(F out, float t)
{
    return t < 0.5f ? 0.5f * InFrom(out, 2.f * t) : 0.5f + 0.5f * out(2.f * t - 1.f);
}

float InOutBack(float t)
{
    // The split Back curve uses a larger constant so that each half overshoots like a whole one.
    const float s = kBackInOut;
    float u = 2.f * t;
    // Both halves give 0.5 at t = 0.5, so there is no jump where they join.
    if (u < 1.f) return 0.5f * (u * u * ((s + 1.f) * u - s));
    u -= 2.f;
    return 0.5f * (u * u * ((s + 1.f) * u + s) + 2.f);
}

using Curve = float (*)(float);

// Out-curve of each family; In and InOut are derived from it.
Curve OutCurveOf(int family)
{
    // Indexed by family in the order of the Ease enumerators, Sine first and Bounce last; the
    // index is not checked.
    static constexpr std::array<Curve, 10> kOut = {
        [](float t) { return std::sin(t * kPi / 2.f); },
        [](float t) { return OutPower(t, 2); },
        [](float t) { return OutPower(t, 3); },
        [](float t) { return OutPower(t, 4); },
        [](float t) { return OutPower(t, 5); },
        OutExpo,
        OutCirc,
        OutElastic,
        OutBack,
        OutBounce,
    };
    return kOut[static_cast<std::size_t>(family)];
}

// A new enumerator needs an entry here and a larger count, or Name falls back to "Linear" and
// FromName cannot find it.
constexpr std::array<std::pair<Ease, std::string_view>, 31> kNames = {{
    {Ease::Linear, "Linear"},
    {Ease::InSine, "InSine"},
    {Ease::OutSine, "OutSine"},
    {Ease::InOutSine, "InOutSine"},
    {Ease::InQuad, "InQuad"},
    {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"},
    {Ease::InCubic, "InCubic"},
    {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"},
    {Ease::InQuart, "InQuart"},
    {Ease::OutQuart, "OutQuart"},
    {Ease::InOutQuart, "InOutQuart"},
    {Ease::InQuint, "InQuint"},
    {Ease::OutQuint, "OutQuint"},
    {Ease::InOutQuint, "InOutQuint"},
    {Ease::InExpo, "InExpo"},
    {Ease::OutExpo, "OutExpo"},
    {Ease::InOutExpo, "InOutExpo"},
    {Ease::InCirc, "InCirc"},
    {Ease::OutCirc, "OutCirc"},
    {Ease::InOutCirc, "InOutCirc"},
    {Ease::InElastic, "InElastic"},
    {Ease::OutElastic, "OutElastic"},
    {Ease::InOutElastic, "InOutElastic"},
    {Ease::InBack, "InBack"},
    {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},
    {Ease::InBounce, "InBounce"},
    {Ease::OutBounce, "OutBounce"},
    {Ease::InOutBounce, "InOutBounce"},
}};

} // namespace

float Easing::Evaluate(Ease ease, float t)
{
    if (t <= 0.f) return 0.f;
    if (t >= 1.f) return 1.f;
    if (ease == Ease::Linear) return t;
    // Must be caught before the general path, which would build it from the plain Back curve with
    // the smaller constant.
    if (ease == Ease::InOutBack) return InOutBack(t);
    // Enumerators after Linear come in families of three: In, Out, InOut.
    const int index = static_cast<int>(ease) - 1;
    // InOutQuad is enumerator 6, so index 5: family 1 (Quad), remainder 2 (InOut).
    const Curve out = OutCurveOf(index / 3);
    switch (index % 3) {
    case 0:
        return InFrom(out, t);
    case 1:
        return out(t);
    default:
        return InOutFrom(out, t);
    }
}

std::string_view Easing::Name(Ease ease)
{
    for (const auto& [value, name] : kNames) {
        if (value == ease) return name;
    }
    return "Linear";
}

std::optional<Ease> Easing::FromName(std::string_view name)
{
    // The match is exact, case included; an unknown name gives nullopt rather than a default
    // curve.
    for (const auto& [value, candidate] : kNames) {
        if (candidate == name) return value;
    }
    return std::nullopt;
}

} // namespace engine
