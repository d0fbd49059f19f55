#pragma once
// A 4x4 matrix in column-major order, as GL uniforms take it.
#include <array>

#include "engine/Math.h"

namespace eng::render {

struct Matrix4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float& at(int row, int col) { return m[static_cast<std::size_t>(col * 4 + row)]; }
    float at(int row, int col) const { return m[static_cast<std::size_t>(col * 4 + row)]; }

    // Translation * rotation * scale: how a scene object's placement is drawn.
    static Matrix4 placement(Vec3 position, Quat rotation, Vec3 scale);
    Vec3 transformPoint(Vec3 p) const;
    // The 3x3 inverse transpose of the upper-left part, for normals under a
    // non-uniform scale; column-major.
    std::array<float, 9> normalMatrix() const;

    friend Matrix4 operator*(const Matrix4& a, const Matrix4& b);
};

}  // namespace eng::render
