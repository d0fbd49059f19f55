// Every shape's triangles: inside the bounds its header promises, closed
// index lists, unit normals, wound the way they face, the parts the
// materials map to, and outlines that are not convex filled completely.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/PrimitiveMesh.h"

using eng::PrimitiveShape;
using eng::Vec2;
using eng::Vec3;
using eng::render::PrimitiveMesh;
using eng::render::ShapeRecipe;

namespace {

// An arrow, not convex: its head is wider than its shaft.
const std::vector<Vec2> kArrow{{-0.5f, -0.1f}, {0.1f, -0.1f}, {0.1f, -0.3f}, {0.5f, 0},
                               {0.1f, 0.3f},   {0.1f, 0.1f},  {-0.5f, 0.1f}};
// The shaft is 0.6 x 0.2 = 0.12 and the head a triangle of base 0.6 and height 0.4, also 0.12,
// which makes 0.24. It must be changed together with the outline above.
constexpr float kArrowArea = 0.6f * 0.2f + 0.4f * 0.6f / 2;

// Fills in a recipe so that a case names only what matters to it. The fixed 0.05 is the rounding
// of the rounded box, and it is also how far the torus reaches up and down.
ShapeRecipe shapeOf(PrimitiveShape shape, Vec3 size = {1, 1, 1}, std::vector<Vec2> profile = {}, int columns = 1) {
    return {shape, size, std::move(profile), 0.05f, columns};
}

}  // namespace

TEST(PrimitiveMesh, EveryShapeLiesInItsBoundsWithItsParts) {
    struct Case {
        ShapeRecipe recipe;
        Vec3 half;  // the bounds the header promises, in the mesh's own units
        std::size_t parts;
    };
    const Vec3 unit{0.5f, 0.5f, 0.5f};
    // Some shapes are built at unit size whatever their recipe, others carry the size in their
    // vertices: a rounded box of {2, 1, 0.5} reaches {1, 0.5, 0.25}. The plane asks for four
    // columns and so has four parts. The extruded arrow reaches only 0.3 in y, half the width of
    // its head.
    const std::vector<Case> cases{
        {shapeOf(PrimitiveShape::Box), unit, 2},
        {shapeOf(PrimitiveShape::Sphere), unit, 1},
        {shapeOf(PrimitiveShape::Cylinder), unit, 2},
        {shapeOf(PrimitiveShape::Cone), unit, 2},
        {shapeOf(PrimitiveShape::Plane, {1, 1, 1}, {}, 4), {0.5f, 0, 0.5f}, 4},
        {shapeOf(PrimitiveShape::Quad), {0.5f, 0.5f, 0}, 1},
        {shapeOf(PrimitiveShape::RoundedBox, {2, 1, 0.5f}), {1, 0.5f, 0.25f}, 2},
        {shapeOf(PrimitiveShape::Torus, {2, 1, 1}), {1, 0.05f, 0.5f}, 1},
        {shapeOf(PrimitiveShape::Capsule, {0.4f, 2, 0.4f}), {0.2f, 1, 0.2f}, 1},
        {shapeOf(PrimitiveShape::Lathe, {1, 1, 1}, {{0.2f, -0.5f}, {0.5f, 0}, {0.1f, 0.5f}}), unit, 2},
        {shapeOf(PrimitiveShape::Extrude, {1, 1, 1}, kArrow), {0.5f, 0.3f, 0.5f}, 2},
    };
    for (const Case& c : cases) {
        const char* name = eng::EnumNames<PrimitiveShape>::names[static_cast<std::size_t>(c.recipe.shape)];
        const PrimitiveMesh mesh = PrimitiveMesh::build(c.recipe, 3);
        EXPECT_EQ(mesh.parts.size(), c.parts) << name;
        Vec3 reach;
        for (const auto& v : mesh.vertices) {
            // Keeps the farthest distance from the centre on each axis, whichever side it lies on.
            for (int a = 0; a < 3; ++a) reach[a] = std::max(reach[a], std::abs(v.position[a]));
            EXPECT_NEAR(v.normal.length(), 1, 1e-3f) << name;
        }
        // Checked from both sides: a mesh that sticks out of its bounds fails, and so does one
        // that does not fill them.
        for (int a = 0; a < 3; ++a) EXPECT_NEAR(reach[a], c.half[a], 2e-3f) << name << " axis " << a;
        // The index at which the next part has to start. Starting from 0 and ending at the size of
        // the index list, the parts can neither leave a gap nor share a triangle.
        std::uint32_t next = 0;
        for (const auto& part : mesh.parts) {
            EXPECT_EQ(part.first, next) << name << ": parts follow each other";
            EXPECT_GT(part.count, 0u) << name;
            EXPECT_EQ(part.count % 3, 0u) << name;
            next += part.count;
        }
        EXPECT_EQ(next, mesh.indices.size()) << name << ": every triangle is in a part";
        // An assertion that stops the test, because the winding check below reads vertices through
        // these indices.
        for (auto i : mesh.indices) ASSERT_LT(i, mesh.vertices.size()) << name;
        // Counter-clockwise seen from where its normals point, in the world's
        // left-handed axes: what the renderer keeps when it culls far sides.
        int wrong = 0;
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto& p0 = mesh.vertices[mesh.indices[i]];
            const auto& p1 = mesh.vertices[mesh.indices[i + 1]];
            const auto& p2 = mesh.vertices[mesh.indices[i + 2]];
            // With x right, y up and z away from the viewer, a front triangle (0,0), (1,0), (0,1)
            // runs counter-clockwise and its edges' cross product is +z, while its normal is -z. A
            // right triangle therefore gives a negative dot product and a positive one is wrong.
            // The small margin lets triangles of almost no area pass despite rounding errors.
            if (eng::dot(eng::cross(p1.position - p0.position, p2.position - p0.position), p0.normal + p1.normal + p2.normal) > 1e-7f)
                ++wrong;
        }
        EXPECT_EQ(wrong, 0) << name << ": triangles wound against their normals";
    }
}

TEST(PrimitiveMesh, ARoundedBoxWithoutRoundingIsThePlainBoxAtItsSize) {
    const Vec3 size{2, 1, 0.5f};
    // The last value is the rounding, here 0, written out because the helper above would always
    // put in 0.05.
    const PrimitiveMesh sharp = PrimitiveMesh::build({PrimitiveShape::RoundedBox, size, {}, 0});
    const PrimitiveMesh box = PrimitiveMesh::build(shapeOf(PrimitiveShape::Box));
    // Equal counts are asserted before the loops, which use one index for both meshes.
    ASSERT_EQ(sharp.parts.size(), box.parts.size());
    for (std::size_t p = 0; p < box.parts.size(); ++p) EXPECT_EQ(sharp.parts[p].count, box.parts[p].count) << "part " << p;
    ASSERT_EQ(sharp.vertices.size(), box.vertices.size());
    for (std::size_t i = 0; i < box.vertices.size(); ++i) {
        // The plain box is built at unit size and the rounded one at its real size, so the
        // positions differ by that factor: a corner at x 0.5 becomes 0.5 * 2 = 1. The normals need
        // no factor, as both have flat sides along the axes.
        for (int a = 0; a < 3; ++a) EXPECT_FLOAT_EQ(sharp.vertices[i].position[a], box.vertices[i].position[a] * size[a]);
        EXPECT_EQ(sharp.vertices[i].normal.x, box.vertices[i].normal.x) << "flat sides";
        EXPECT_EQ(sharp.vertices[i].normal.y, box.vertices[i].normal.y);
        EXPECT_EQ(sharp.vertices[i].normal.z, box.vertices[i].normal.z);
    }
    // Recipes that differ only in their rounding need different keys, or a lookup by key would
    // hand one the mesh of the other.
    EXPECT_NE(PrimitiveMesh::key({PrimitiveShape::RoundedBox, size, {}, 0}, 1),
              PrimitiveMesh::key({PrimitiveShape::RoundedBox, size, {}, 0.05f}, 1));
}

TEST(PrimitiveMesh, AnOutlineThatIsNotConvexIsFilledExactly) {
    const PrimitiveMesh mesh = PrimitiveMesh::build(shapeOf(PrimitiveShape::Extrude, {1, 1, 1}, kArrow));
    float area = 0;
    // The first part holds the front and the back together, so the sides do not add to the area.
    const auto& faces = mesh.parts[0];
    for (std::uint32_t i = faces.first; i < faces.first + faces.count; i += 3) {
        const Vec3 a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position,
                   c = mesh.vertices[mesh.indices[i + 2]].position;
        // Half the cross product in x and y is the triangle's area, as these faces lie flat in z.
        // The absolute value matters: front and back wind opposite ways and would cancel out. It
        // also makes an overlap raise the sum, where a gap lowers it. The expected total is 2 *
        // 0.24 = 0.48.
        area += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
    }
    EXPECT_NEAR(area, 2 * kArrowArea, 1e-4f) << "front and back, no gap and no overlap";
    // Written clockwise, the same outline gives the same faces.
    std::vector<Vec2> clockwise(kArrow.rbegin(), kArrow.rend());
    EXPECT_EQ(PrimitiveMesh::build(shapeOf(PrimitiveShape::Extrude, {1, 1, 1}, clockwise)).parts[0].count, faces.count);
}

TEST(PrimitiveMesh, APictureSpansTheFrontAndAQuadsColumnsSplitIt) {
    // The box's front (its second part) runs 0 to 1 in uv, left to right and bottom to top.
    const PrimitiveMesh box = PrimitiveMesh::build(shapeOf(PrimitiveShape::Box));
    const auto& front = box.parts[1];
    // Goes through the part's indices instead of all vertices, since the other sides have vertices
    // that would not meet these checks.
    for (std::uint32_t i = front.first; i < front.first + front.count; ++i) {
        const auto& v = box.vertices[box.indices[i]];
        EXPECT_FLOAT_EQ(v.position.z, -0.5f);
        EXPECT_FLOAT_EQ(v.uv.x, v.position.x + 0.5f);
        EXPECT_FLOAT_EQ(v.uv.y, v.position.y + 0.5f);
    }
    // Four materials on a quad: four columns side by side, the uv across all of them.
    const PrimitiveMesh display = PrimitiveMesh::build(shapeOf(PrimitiveShape::Quad, {1, 1, 1}, {}, 4));
    ASSERT_EQ(display.parts.size(), 4u);
    for (std::size_t c = 0; c < 4; ++c)
        for (std::uint32_t i = display.parts[c].first; i < display.parts[c].first + display.parts[c].count; ++i) {
            const auto& v = display.vertices[display.indices[i]];
            // Column c runs from -0.5 + 0.25c to -0.25 + 0.25c, so column 2 covers x 0 to 0.25.
            // Its uv then covers 0.5 to 0.75, not 0 to 1, and one picture spreads over all four
            // columns.
            EXPECT_GE(v.position.x, -0.5f + 0.25f * static_cast<float>(c) - 1e-5f);
            EXPECT_LE(v.position.x, -0.25f + 0.25f * static_cast<float>(c) + 1e-5f);
            EXPECT_NEAR(v.uv.x, v.position.x + 0.5f, 1e-5f);
        }
    // The number of columns changes the parts of the mesh, so it has to be in the key too.
    EXPECT_NE(PrimitiveMesh::key(shapeOf(PrimitiveShape::Quad, {1, 1, 1}, {}, 4), 1),
              PrimitiveMesh::key(shapeOf(PrimitiveShape::Quad), 1));
}
