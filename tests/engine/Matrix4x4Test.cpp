// The matrix products feed where pieces are, what the cameras see and what the reports say:
// however they are worked out, they must give the bits of the sums written out entry by entry.
#include "engine/scene/Matrix4x4.h"
#include <bit>
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

using namespace engine;

namespace {
Matrix4x4 PlainProduct(const Matrix4x4& a, const Matrix4x4& b)
{
    Matrix4x4 out;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            float v = 0.f;
            for (int k = 0; k < 4; ++k) v += a.at(r, k) * b.at(k, c);
            out.at(r, c) = v;
        }
    return out;
}

Vector3 PlainPoint(const Matrix4x4& a, Vector3 p)
{
    float v[4];
    for (int r = 0; r < 4; ++r) v[r] = a.at(r, 0) * p.x + a.at(r, 1) * p.y + a.at(r, 2) * p.z + a.at(r, 3);
    return v[3] != 0.f && v[3] != 1.f ? Vector3{v[0] / v[3], v[1] / v[3], v[2] / v[3]} : Vector3{v[0], v[1], v[2]};
}

void ExpectSameBits(float want, float got, const char* what, int i)
{
    EXPECT_EQ(std::bit_cast<uint32_t>(want), std::bit_cast<uint32_t>(got)) << what << " entry " << i;
}
} // namespace

TEST(Matrix4x4Test, ProductsAndPointsGiveTheBitsOfThePlainSums)
{
    // A tipped and turned piece, a parent mirrored with zeros of both signs, a rounding-heavy
    // spread of sizes and a perspective matrix (its last row is not 0 0 0 1).
    Matrix4x4 mirrored;
    mirrored.m = {-1.f, -0.f, 0.f, 0.f, 0.f, 1.f, -0.f, 0.f, -0.f, 0.f, -1.f, 0.f, -0.f, 12.5f, 0.f, 1.f};
    Matrix4x4 spread;
    for (size_t i = 0; i < 16; ++i) spread.m[i] = (i % 3 == 0 ? -1.f : 1.f) * 1.1f * static_cast<float>(1u << i) / 7.f;
    Matrix4x4 perspective;
    perspective.m = {1.7f, 0.f, 0.f, 0.f, 0.f, 0.96f, 0.f, 0.f, 0.f, 0.f, -1.002f, -1.f, 0.f, 0.f, -0.2f, 0.f};
    const std::vector<Matrix4x4> matrices = {
        Matrix4x4::TRS({3.f, -40.25f, 7.f}, Quaternion::Euler(31.f, 187.f, 0.f), {1.f, 1.f, 1.f}),
        Matrix4x4::TRS({0.f, 19.f, 0.f}, Quaternion::identity(), {46.56f, 5.9f, 46.56f}),
        mirrored,
        spread,
        perspective,
        Matrix4x4::identity()};
    const std::vector<Vector3> points = {{0.f, 0.f, 0.f}, {-0.f, 3.5f, -0.f}, {1e-7f, -2.f, 9e5f}};
    for (const Matrix4x4& a : matrices)
        for (const Matrix4x4& b : matrices) {
            const Matrix4x4 want = PlainProduct(a, b), got = a * b;
            for (int i = 0; i < 16; ++i)
                ExpectSameBits(want.m[static_cast<size_t>(i)], got.m[static_cast<size_t>(i)], "product", i);
        }
    for (const Matrix4x4& a : matrices)
        for (Vector3 p : points) {
            const Vector3 want = PlainPoint(a, p), got = a.MultiplyPoint(p);
            ExpectSameBits(want.x, got.x, "point", 0);
            ExpectSameBits(want.y, got.y, "point", 1);
            ExpectSameBits(want.z, got.z, "point", 2);
        }
}
