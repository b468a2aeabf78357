/*
 * A matrix value that starts as the identity and multiplies points as columns, so a * b applies b
 * first.
 */
#pragma once
#include "engine/scene/Quaternion.h"
#include "engine/scene/Vector3.h"
#include <array>

namespace engine {

// Column-major 4x4 matrix (m[col * 4 + row]), the layout OpenGL takes as is.
struct Matrix4x4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Matrix4x4 identity() { return {}; }
    static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s);

    // Row comes first although storage is by column: at(0, 3) is m[12], where TRS puts t.x.
    float& at(int row, int col) { return m[static_cast<size_t>(col * 4 + row)]; }
    float at(int row, int col) const { return m[static_cast<size_t>(col * 4 + row)]; }

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector3 MultiplyPoint(Vector3 p) const;
    Vector3 MultiplyVector(Vector3 v) const;
    Matrix4x4 inverse() const;
};

} // namespace engine
