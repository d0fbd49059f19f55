/*
 * Builds and applies 4x4 transforms for column vectors, with the translation in column 3. In a
 * product a * b, b therefore acts on a point first and a second.
 */
#include "engine/render/Matrix4.h"

namespace eng::render {

// Scales, then rotates, then moves: each column is a scaled axis after rotation. With scale.x 2,
// no rotation and position.x 5, the point x = 1 lands at 1 * 2 + 5 = 7.
Matrix4 Matrix4::placement(Vec3 position, Quat rotation, Vec3 scale) {
    Matrix4 out;
    const Vec3 axes[3] = {rotation * Vec3{scale.x, 0, 0}, rotation * Vec3{0, scale.y, 0},
                          rotation * Vec3{0, 0, scale.z}};
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) out.at(r, c) = axes[c][r];
    out.at(0, 3) = position.x;
    out.at(1, 3) = position.y;
    out.at(2, 3) = position.z;
    return out;
}

Vec3 Matrix4::transformPoint(Vec3 p) const {
    Vec3 out;
    for (int r = 0; r < 3; ++r) out[r] = at(r, 0) * p.x + at(r, 1) * p.y + at(r, 2) * p.z + at(r, 3);
    return out;
}

std::array<float, 9> Matrix4::normalMatrix() const {
    // The inverse transpose is the cofactor matrix over the determinant; the
    // length of a normal does not matter (the shader normalises), only the sign.
    auto a = [&](int r, int c) { return at(r, c); };
    float cof[3][3];
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            // Wrapping the indices round gives each cofactor its sign without a separate +/-
            // table.
            const int r1 = (r + 1) % 3, r2 = (r + 2) % 3, c1 = (c + 1) % 3, c2 = (c + 2) % 3;
            cof[r][c] = a(r1, c1) * a(r2, c2) - a(r1, c2) * a(r2, c1);
        }
    const float det = a(0, 0) * cof[0][0] + a(0, 1) * cof[0][1] + a(0, 2) * cof[0][2];
    // A mirroring matrix has a negative determinant. For scale (-1, 1, 1) the cofactor diagonal is
    // (1, -1, -1), and the sign turns it into the right (-1, 1, 1).
    const float sign = det < 0 ? -1.0f : 1.0f;
    std::array<float, 9> out{};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) out[static_cast<std::size_t>(c * 3 + r)] = sign * cof[r][c];
    // Stored column by column, the order GL expects for an untransposed mat3.
    return out;
}

Matrix4 operator*(const Matrix4& a, const Matrix4& b) {
    Matrix4 out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += a.at(r, k) * b.at(k, c);
            out.at(r, c) = s;
        }
    return out;
}

}  // namespace eng::render
