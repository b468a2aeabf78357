#include "engine/scene/Matrix4x4.h"
#include <cstring>
#include <glm/glm.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace engine {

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
    Matrix4x4 out;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            float v = 0.f;
            for (int k = 0; k < 4; ++k) v += at(r, k) * o.at(k, c);
            out.at(r, c) = v;
        }
    return out;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const
{
    float x = at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3);
    float y = at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3);
    float z = at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3);
    float w = at(3, 0) * p.x + at(3, 1) * p.y + at(3, 2) * p.z + at(3, 3);
    return w != 0.f && w != 1.f ? Vector3{x / w, y / w, z / w} : Vector3{x, y, z};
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
