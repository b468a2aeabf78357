#pragma once

// Tolerances shared by the tests, each named for the rounding it allows. A tolerance that
// belongs to one test is a named constant in that test instead.
namespace zs_test {

// A float near 1 from one or two operations (a ratio, an aspect, a texture coordinate):
// only its last bits may differ.
inline constexpr float kFloatNearOne = 1e-6f;
// A float of order 1 to 10 after a chain of operations (eases, colour steps, a sum of
// frame steps, a matrix and its inverse).
inline constexpr float kFloatAfterSteps = 1e-4f;
// A place, size or angle in scene or canvas units, or a speed (values up to about a
// thousand), after a chain of operations: a few of its last bits at that size.
inline constexpr float kFloatLarge = 1e-3f;
// A place that went through a camera projection or a whole layout of nested rects, which
// lose a little more than a plain chain of transforms.
inline constexpr float kPlaceProjected = 1e-2f;
// A double from a few operations on exact inputs: only its last bits.
inline constexpr double kDoubleNearExact = 1e-9;
// The same where the inputs are exact fractions: tighter still.
inline constexpr double kDoubleExact = 1e-12;
// Seconds held as a double (an audio offset): a microsecond, far below a sample.
inline constexpr double kMicrosecond = 1e-6;
// A piece left a few seconds to settle on the plate or the stack: a twentieth of a unit off
// its place at most.
inline constexpr float kPieceSettled = 0.05f;

} // namespace zs_test
