#include "engine/render/PrimitiveMesh.h"

namespace eng::render {
namespace {

constexpr int kRoundSegments = 24;  // around spheres and cylinders
constexpr int kSphereRings = 12;

void addQuad(PrimitiveMesh& mesh, Vec3 center, Vec3 xHalf, Vec3 yHalf, Vec3 normal, int cells) {
    const auto base = static_cast<int>(mesh.vertices.size());
    for (int j = 0; j <= cells; ++j)
        for (int i = 0; i <= cells; ++i) {
            const float n = static_cast<float>(cells);
            const float u = 2 * static_cast<float>(i) / n - 1, v = 2 * static_cast<float>(j) / n - 1;
            mesh.vertices.push_back({center + xHalf * u + yHalf * v, normal, {}});
        }
    const int row = cells + 1;
    for (int j = 0; j < cells; ++j)
        for (int i = 0; i < cells; ++i) {
            const int a = base + j * row + i;
            for (int k : {a, a + 1, a + row + 1, a, a + row + 1, a + row})
                mesh.indices.push_back(static_cast<std::uint16_t>(k));
        }
}

PrimitiveMesh box(int cells) {
    PrimitiveMesh mesh;
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-1.0f, 1.0f}) {
            Vec3 n, x, y;
            n[axis] = side;
            x[(axis + 1) % 3] = 0.5f;
            y[(axis + 2) % 3] = 0.5f;
            addQuad(mesh, n * 0.5f, x, y, n, cells);
        }
    return mesh;
}

PrimitiveMesh sphere() {
    PrimitiveMesh mesh;
    for (int ring = 0; ring <= kSphereRings; ++ring) {
        const float lat = kPi * (static_cast<float>(ring) / kSphereRings - 0.5f);
        for (int seg = 0; seg <= kRoundSegments; ++seg) {
            const float lon = 2 * kPi * static_cast<float>(seg) / kRoundSegments;
            const Vec3 n{std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon)};
            mesh.vertices.push_back({n * 0.5f, n, {}});
        }
    }
    const int row = kRoundSegments + 1;
    for (int ring = 0; ring < kSphereRings; ++ring)
        for (int seg = 0; seg < kRoundSegments; ++seg) {
            const int a = ring * row + seg, b = a + row;
            for (int i : {a, b, a + 1, a + 1, b, b + 1}) mesh.indices.push_back(static_cast<std::uint16_t>(i));
        }
    return mesh;
}

PrimitiveMesh cylinder() {
    PrimitiveMesh mesh;
    // The side: pairs of vertices, bottom and top, with outward normals.
    for (int seg = 0; seg <= kRoundSegments; ++seg) {
        const float a = 2 * kPi * static_cast<float>(seg) / kRoundSegments;
        const Vec3 n{std::cos(a), 0, std::sin(a)};
        mesh.vertices.push_back({Vec3{n.x * 0.5f, -0.5f, n.z * 0.5f}, n, {}});
        mesh.vertices.push_back({Vec3{n.x * 0.5f, 0.5f, n.z * 0.5f}, n, {}});
    }
    for (int seg = 0; seg < kRoundSegments; ++seg) {
        const int a = seg * 2;
        for (int i : {a, a + 1, a + 2, a + 2, a + 1, a + 3}) mesh.indices.push_back(static_cast<std::uint16_t>(i));
    }
    // The two caps: a centre and a rim each.
    for (float y : {-0.5f, 0.5f}) {
        const Vec3 n{0, y * 2, 0};
        const auto centre = static_cast<std::uint16_t>(mesh.vertices.size());
        mesh.vertices.push_back({Vec3{0, y, 0}, n, {}});
        for (int seg = 0; seg <= kRoundSegments; ++seg) {
            const float a = 2 * kPi * static_cast<float>(seg) / kRoundSegments;
            mesh.vertices.push_back({Vec3{std::cos(a) * 0.5f, y, std::sin(a) * 0.5f}, n, {}});
        }
        for (int seg = 0; seg < kRoundSegments; ++seg)
            for (int i : {0, seg + 1, seg + 2}) mesh.indices.push_back(static_cast<std::uint16_t>(centre + i));
    }
    return mesh;
}

}  // namespace

PrimitiveMesh PrimitiveMesh::build(PrimitiveShape shape, int cells) {
    switch (shape) {
        case PrimitiveShape::Box: return box(cells);
        case PrimitiveShape::Sphere: return sphere();
        case PrimitiveShape::Cylinder: return cylinder();
        case PrimitiveShape::Plane: {
            PrimitiveMesh mesh;
            addQuad(mesh, {}, {0.5f, 0, 0}, {0, 0, 0.5f}, {0, 1, 0}, cells);
            return mesh;
        }
        case PrimitiveShape::Quad: {
            PrimitiveMesh mesh;
            addQuad(mesh, {}, {0.5f, 0, 0}, {0, 0.5f, 0}, {0, 0, -1}, cells);
            return mesh;
        }
    }
    return {};
}

LabelFace LabelFace::of(PrimitiveShape shape, Vec3 size) {
    // Lifted a hair off the surface so the text wins the depth test.
    constexpr float kLift = 1e-3f;
    switch (shape) {
        case PrimitiveShape::Plane: return {{0, kLift, 0}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}};
        case PrimitiveShape::Quad: return {{0, 0, -kLift}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1}};
        default: return {{0, 0, -size.z * 0.5f - kLift}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1}};
    }
}

}  // namespace eng::render
