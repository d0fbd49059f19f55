#pragma once
// The triangles of each shape, in parts (see Renderer.h for which part is
// which). How each shape lies in its object's space, before the renderer's size:
//   Box        a cube from -0.5 to 0.5 on every axis;
//   Sphere     diameter 1 on every axis;
//   Cylinder   diameter 1 across x and z, height 1 along y;
//   Cone       the same, narrowing to a point at the top;
//   Plane      flat in x and z, facing +y (a floor or a table top);
//   Quad       flat in x and y, facing -z (towards an unturned camera);
//   Lathe      the profile turned about y;
//   Extrude    the profile's outline in x and y, from z -0.5 to 0.5.
// RoundedBox, Torus and Capsule are built at the renderer's size, so their
// rounding stays round on any proportions:
//   RoundedBox the box of the size with edges of radius rounding (sharp
//              edges for a rounding of 0);
//   Torus      a ring flat in x and z, size.x by size.z across, tube radius rounding;
//   Capsule    height size.y, diameter size.x, with round ends.
// A renderer's picture, render texture and label go on the shape's front: the
// side facing -z, or the top of a plane; the front's uv runs 0 to 1 across it.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Renderer.h"

namespace eng::render {

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
};

// A run of the index list drawn with one material.
struct MeshPart {
    std::uint32_t first = 0, count = 0;
};

// What a shape's mesh depends on: its renderer's shape fields, and for quads
// and planes the number of materials (one column each).
struct ShapeRecipe {
    PrimitiveShape shape = PrimitiveShape::Box;
    Vec3 size{1, 1, 1};
    std::vector<Vec2> profile;
    float rounding = 0.05f;
    int columns = 1;
    // How finely curves are divided: 0 for what shows only a few pixels
    // across, up to kFinest (flat shapes are the same at every detail).
    static constexpr int kFinest = 2;
    int detail = kFinest;
    static ShapeRecipe of(const Renderer& renderer);
    friend bool operator==(const ShapeRecipe&, const ShapeRecipe&) = default;
};

struct PrimitiveMesh {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint16_t> indices;  // triangles
    std::vector<MeshPart> parts;

    // The renderer's shape. Flat sides (of boxes, planes and quads) are a grid
    // of cells a side: where light is worked out at the vertices, a large wall
    // needs several for a lamp's pool of light to show on it.
    // Triangles wind counter-clockwise seen from the side their normals face.
    static PrimitiveMesh build(const ShapeRecipe& recipe, int cells = 1);
    // Shapes with no open side: their triangles facing away can be culled.
    static bool closed(PrimitiveShape shape);
    // Whether each side of the shape is flat, with one normal all over it.
    static bool flatSided(PrimitiveShape shape, float rounding);
    // Shapes built at the renderer's size rather than scaled to it.
    static bool builtAtSize(PrimitiveShape shape);
    // Recipes whose meshes are the same have the same key.
    static std::string key(const ShapeRecipe& recipe, int cells);

private:
    static PrimitiveMesh shapeMesh(const ShapeRecipe& recipe, int cells);
};

// Where a label lies on a shape of unit size: the centre of its front, the
// directions of the text's x and y, and the front's normal.
struct LabelFace {
    Vec3 center, xAxis, yAxis, normal;
    static LabelFace of(PrimitiveShape shape, Vec3 size);
};

}  // namespace eng::render
