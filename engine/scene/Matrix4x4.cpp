#include "engine/scene/Matrix4x4.h"
#include "engine/scene/Lanes.h"
#include <cstring>
#include <glm/glm.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace engine {
namespace {
// The products below go a column at a time, with each entry's sums in the same order as one row
// times one column: the same values to the bit as the plain loops.
Lanes LoadColumn(const std::array<float, 16>& m, size_t c) { return LoadLanes(&m[c * 4]); }
} // namespace

Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion r, Vector3 s)
{
    Matrix4x4 out;
    Vector3 cx = r * Vector3{s.x, 0.f, 0.f};
    Vector3 cy = r * Vector3{0.f, s.y, 0.f};
    Vector3 cz = r * Vector3{0.f, 0.f, s.z};
    out.m = {cx.x, cx.y, cx.z, 0.f, cy.x, cy.y, cy.z, 0.f, cz.x, cz.y, cz.z, 0.f, t.x, t.y, t.z, 1.f};
    return out;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const
{
    const Lanes a0 = LoadColumn(m, 0), a1 = LoadColumn(m, 1), a2 = LoadColumn(m, 2), a3 = LoadColumn(m, 3);
    Matrix4x4 out;
    for (size_t c = 0; c < 4; ++c) {
        const float* b = &o.m[c * 4];
        // Each entry sums from zero over k in order, as a row times a column would.
        Lanes v = Lanes{} + a0 * b[0];
        v = v + a1 * b[1];
        v = v + a2 * b[2];
        v = v + a3 * b[3];
        std::memcpy(&out.m[c * 4], &v, sizeof v);
    }
    return out;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const
{
    const Lanes v = LoadColumn(m, 0) * p.x + LoadColumn(m, 1) * p.y + LoadColumn(m, 2) * p.z + LoadColumn(m, 3);
    const float w = v[3];
    return w != 0.f && w != 1.f ? Vector3{v[0] / w, v[1] / w, v[2] / w} : Vector3{v[0], v[1], v[2]};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const
{
    return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z, at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z,
            at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z};
}

Matrix4x4 Matrix4x4::inverse() const
{
    glm::mat4 g = glm::make_mat4(m.data());
    glm::mat4 inv = glm::inverse(g);
    Matrix4x4 out;
    std::memcpy(out.m.data(), glm::value_ptr(inv), sizeof(float) * 16);
    return out;
}

} // namespace engine
