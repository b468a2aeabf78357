// Rotations feed where pieces are and what the reports say: the products must give the bits of
// the sums written out component by component.
#include "engine/scene/Quaternion.h"
#include <bit>
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

using namespace engine;

namespace {
// The product a * o, which turns by o first and then by a. Float addition is not associative, so
// the order of the four terms in each sum belongs to the expected value: regrouping them can
// change the last bits.
Quaternion PlainProduct(Quaternion a, Quaternion o)
{
    return {a.w * o.x + a.x * o.w + a.y * o.z - a.z * o.y, a.w * o.y - a.x * o.z + a.y * o.w + a.z * o.x,
            a.w * o.z + a.x * o.y - a.y * o.x + a.z * o.w, a.w * o.w - a.x * o.x - a.y * o.y - a.z * o.z};
}

Vector3 PlainCross(Vector3 a, Vector3 b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Turns v by q without building a matrix: t is twice u x v, and the result is v + w * t + u x t.
// For a quarter turn about z (z = w = 0.7071) and v = (1, 0, 0), t is (0, 1.4142, 0), d is (-1, 0,
// 0), and the sum is (0, 1, 0).
Vector3 PlainTurn(Quaternion q, Vector3 v)
{
    const Vector3 u{q.x, q.y, q.z};
    const Vector3 c = PlainCross(u, v);
    const Vector3 t{c.x * 2.f, c.y * 2.f, c.z * 2.f};
    const Vector3 d = PlainCross(u, t);
    return {v.x + t.x * q.w + d.x, v.y + t.y * q.w + d.y, v.z + t.z * q.w + d.z};
}

// Comparing floats with == would take 0 and -0 as equal; their bits differ in the sign.
uint32_t Bits(float f) { return std::bit_cast<uint32_t>(f); }
} // namespace

TEST(QuaternionTest, ProductsAndTurnsGiveTheBitsOfThePlainSums)
{
    // Tilts and turns as the pieces make them, no roll, zeros of both signs and a long product.
    const std::vector<Quaternion> rotations = {Quaternion::Euler(31.f, 187.f, 0.f),
                                               Quaternion::AngleAxis(0.f, Vector3::forward()),
                                               Quaternion::AngleAxis(-12.5f, Vector3::right()),
                                               Quaternion{-0.f, 0.f, -0.f, 1.f},
                                               Quaternion{0.5f, -0.5f, 0.5f, -0.5f},
                                               Quaternion{1e-20f, 3.f, -7e8f, 0.25f}};
    const std::vector<Vector3> vectors = {{46.56f, 0.f, 0.f}, {0.f, -0.f, 5.9f}, {-3.f, 1e-7f, 9e5f}};
    for (Quaternion a : rotations) {
        // Both loops run over the whole list because a * b and b * a differ.
        for (Quaternion b : rotations) {
            const Quaternion want = PlainProduct(a, b), got = a * b;
            EXPECT_EQ(Bits(want.x), Bits(got.x));
            EXPECT_EQ(Bits(want.y), Bits(got.y));
            EXPECT_EQ(Bits(want.z), Bits(got.z));
            EXPECT_EQ(Bits(want.w), Bits(got.w));
        }
        for (Vector3 v : vectors) {
            const Vector3 want = PlainTurn(a, v), got = a * v;
            EXPECT_EQ(Bits(want.x), Bits(got.x));
            EXPECT_EQ(Bits(want.y), Bits(got.y));
            EXPECT_EQ(Bits(want.z), Bits(got.z));
        }
    }
}
