/*
 * Tests the easing curves as pure functions from a time in 0..1 to a progress value, with no tween
 * or engine running. One test walks the whole enum for end points, clamping and name lookup; the
 * others compare chosen curves with closed-form values and check their shape by sampling.
 */
#include "engine/tween/Easing.h"
#include "tests/support/Tolerances.h"
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using engine::Ease;
using engine::Easing;

namespace {

// Relies on InOutBounce being the last enumerator and on the values running from 0 without gaps.
// An ease added after it would be left out of the loop below.
constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

TEST(TweenEase, EveryCurveStartsAtZeroEndsAtOneAndKnowsItsName)
{
    for (int i = 0; i < kEaseCount; ++i) {
        const auto ease = static_cast<Ease>(i);
        const auto name = Easing::Name(ease);
        SCOPED_TRACE(std::string(name));
        EXPECT_FLOAT_EQ(Easing::Evaluate(ease, 0.f), 0.f);
        EXPECT_FLOAT_EQ(Easing::Evaluate(ease, 1.f), 1.f);
        // Out of range times clamp rather than extrapolate.
        EXPECT_FLOAT_EQ(Easing::Evaluate(ease, -0.5f), 0.f);
        EXPECT_FLOAT_EQ(Easing::Evaluate(ease, 1.5f), 1.f);
        // The name must lead back to the same ease, so two eases sharing a name would fail here
        // for at least one of them.
        EXPECT_EQ(Easing::FromName(name), ease);
    }
    EXPECT_FALSE(Easing::FromName("Wobbly").has_value());
    EXPECT_FALSE(Easing::FromName("").has_value());
}

TEST(TweenEase, KnownValuesOfTheCurves)
{
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    const float pi = std::numbers::pi_v<float>;
    // The expected values come from the formulas. InOutQuad at 0.25 is 2 * 0.25^2 = 0.125, and at
    // 0.75 its mirror 1 - 0.125 = 0.875; InExpo at 0.5 is 2^(10 * 0.5 - 10) = 2^-5 = 0.03125.
    // OutBounce at 1 / 2.75 is where the first fall touches the end value.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.5f, 0.5f},
        {Ease::InSine, 0.5f, 1.f - std::cos(pi / 4.f)},
        {Ease::OutSine, 0.5f, std::sin(pi / 4.f)},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        {Ease::InCirc, 0.5f, 1.f - std::sqrt(0.75f)},
        {Ease::OutBounce, 1.f / 2.75f, 1.f},
        {Ease::InOutBounce, 0.5f, 0.5f},
    };
    // Powers, roots and sines in floats, on values up to 1: under a hundred of a float's last
    // steps near 1.
    constexpr float kEaseFormula = 1e-5f;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Easing::Name(c.ease)) + " at " + std::to_string(c.t));
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, kEaseFormula);
    }
}

TEST(TweenEase, DefaultOutQuadRisesSteadilyAndFastFirst)
{
    float previous = 0.f;
    for (int i = 1; i <= 100; ++i) {
        const float t = static_cast<float>(i) / 100.f;
        const float v = Easing::Evaluate(Ease::OutQuad, t);
        EXPECT_GT(v, previous) << "at " << t;
        // OutQuad is 1 - (1 - t)^2, so 0.5 gives 0.75. At t = 1 both sides are 1, which is why
        // equality is allowed.
        EXPECT_GE(v, t) << "an out-curve is ahead of linear at " << t;
        previous = v;
    }
}

TEST(TweenEase, BackAndElasticOvershootBounceStaysInside)
{
    // The extremes start at values the samples have to beat: inBackMin stays 0 unless the curve
    // really dips below its start. The loop leaves out both end points, as those are pinned to 0
    // and 1.
    float outBackMax = 0.f, inBackMin = 0.f, elasticMax = 0.f, bounceMin = 1.f, bounceMax = 0.f;
    for (int i = 1; i < 200; ++i) {
        const float t = static_cast<float>(i) / 200.f;
        outBackMax = std::max(outBackMax, Easing::Evaluate(Ease::OutBack, t));
        inBackMin = std::min(inBackMin, Easing::Evaluate(Ease::InBack, t));
        elasticMax = std::max(elasticMax, Easing::Evaluate(Ease::OutElastic, t));
        bounceMin = std::min(bounceMin, Easing::Evaluate(Ease::OutBounce, t));
        bounceMax = std::max(bounceMax, Easing::Evaluate(Ease::OutBounce, t));
    }
    // The overshoot is about a tenth (0.0998 at its peak), sampled at 200 points.
    constexpr float kOvershoot = 0.01f;
    EXPECT_NEAR(outBackMax, 1.1f, kOvershoot); // about ten percent past the end
    EXPECT_NEAR(inBackMin, -0.1f, kOvershoot);
    EXPECT_GT(elasticMax, 1.2f);
    EXPECT_GE(bounceMin, 0.f);
    EXPECT_LE(bounceMax, 1.f + zs_test::kFloatNearOne);
}

} // namespace
