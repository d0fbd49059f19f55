#pragma once
// The triangles of each primitive shape at unit size, centred on the origin;
// a renderer's size scales them. How each shape lies in its object's space:
//   Box       a cube from -0.5 to 0.5 on every axis;
//   Sphere    diameter 1 on every axis;
//   Cylinder  diameter 1 across x and z, height 1 along y;
//   Plane     flat in x and z, facing +y (a floor or a table top);
//   Quad      flat in x and y, facing -z (towards an unturned camera).
// A renderer's label is drawn on the shape's front: the side facing -z, or the
// top of a plane.
#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/Renderer.h"

namespace eng::render {

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
};

struct PrimitiveMesh {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint16_t> indices;  // triangles

    // Flat sides (of boxes, planes and quads) are a grid of cells a side:
    // light is worked out at the vertices, so a large wall needs several for
    // a lamp's pool of light to show on it.
    static PrimitiveMesh build(PrimitiveShape shape, int cells = 1);
};

// Where a label lies on a shape of unit size: the centre of its front, the
// directions of the text's x and y, and the front's normal.
struct LabelFace {
    Vec3 center, xAxis, yAxis, normal;
    static LabelFace of(PrimitiveShape shape, Vec3 size);
};

}  // namespace eng::render
