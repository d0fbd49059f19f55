/*
 * Generates vertices, normals, uvs and 16-bit indices for the primitive shapes. build() picks a
 * generator through shapeMesh() and then corrects the winding of the triangles, so generators need
 * only supply right normals. Each mesh is divided into parts, index ranges opened by beginPart()
 * and closed by endPart(). key() names a mesh by the inputs that shape it, and LabelFace gives the
 * plane on which text sits in front of a shape.
 */
#include "engine/render/PrimitiveMesh.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace eng::render {
namespace {

// How finely curves are divided, coarsest first (ShapeRecipe::detail).
struct Detail {
    int round;  // around spheres, cylinders, lathes and tori
    int rings;  // of a sphere, pole to pole
    int arc;    // along each rounded edge of a rounded box or capsule end
    int tube;   // round a torus's tube
};
// Indexed by the recipe's detail. Raising kFinest needs another row here, as a missing one would
// be all zeros and the generators divide by these numbers.
constexpr Detail kDetails[ShapeRecipe::kFinest + 1] = {{8, 4, 1, 6}, {12, 6, 2, 8}, {24, 12, 4, 12}};

// A part's count stays 0 until endPart(), which measures how many indices were added since. Parts
// therefore cannot nest, and triangles must be added between the two calls.
void beginPart(PrimitiveMesh& mesh) { mesh.parts.push_back({static_cast<std::uint32_t>(mesh.indices.size()), 0}); }
void endPart(PrimitiveMesh& mesh) { mesh.parts.back().count = static_cast<std::uint32_t>(mesh.indices.size()) - mesh.parts.back().first; }

// The cast limits a mesh to 65536 vertices. A box with 103 cells a side still fits, with 6 * 104 *
// 104 = 64896, while 104 cells would not.
void triangle(PrimitiveMesh& mesh, int a, int b, int c) {
    for (int i : {a, b, c}) mesh.indices.push_back(static_cast<std::uint16_t>(i));
}

// A grid over the rectangle center ± xHalf ± yHalf; uv from uvMin to uvMax.
void addQuad(PrimitiveMesh& mesh, Vec3 center, Vec3 xHalf, Vec3 yHalf, Vec3 normal, int cells, Vec2 uvMin = {0, 0},
             Vec2 uvMax = {1, 1}) {
    // Indices are relative to the vertices already present, so several quads can share a mesh.
    const auto base = static_cast<int>(mesh.vertices.size());
    for (int j = 0; j <= cells; ++j)
        for (int i = 0; i <= cells; ++i) {
            // Both fractions divide by this, so cells must be at least 1.
            const float n = static_cast<float>(cells);
            const float fu = static_cast<float>(i) / n, fv = static_cast<float>(j) / n;
            mesh.vertices.push_back({center + xHalf * (2 * fu - 1) + yHalf * (2 * fv - 1), normal,
                                     {lerp(uvMin.x, uvMax.x, fu), lerp(uvMin.y, uvMax.y, fv)}});
        }
    const int row = cells + 1;
    for (int j = 0; j < cells; ++j)
        for (int i = 0; i < cells; ++i) {
            // With 2 cells and base 0 a row has 3 vertices, so the last cell starts at 4 and gives
            // the triangles 4, 5, 8 and 4, 8, 7.
            const int a = base + j * row + i;
            triangle(mesh, a, a + 1, a + row + 1);
            triangle(mesh, a, a + row + 1, a + row);
        }
}

// The six sides, the front (-z) last as its own part.
PrimitiveMesh box(int cells) {
    PrimitiveMesh mesh;
    beginPart(mesh);
    for (int axis : {0, 1, 2})
        for (float side : {1.0f, -1.0f}) {
            if (axis == 2 && side < 0) continue;
            Vec3 n, x, y;
            // Only one component of each is set below; the others rely on a new Vec3 being zero.
            // For axis 0 the grid runs along y and z.
            n[axis] = side;
            x[(axis + 1) % 3] = 0.5f;
            y[(axis + 2) % 3] = 0.5f;
            addQuad(mesh, n * 0.5f, x, y, n, cells);
        }
    endPart(mesh);
    beginPart(mesh);
    addQuad(mesh, {0, 0, -0.5f}, {0.5f, 0, 0}, {0, 0.5f, 0}, {0, 0, -1}, cells);
    endPart(mesh);
    return mesh;
}

// Flat shapes: one column a part, the uv running across the whole.
PrimitiveMesh flat(bool plane, int columns, int cells) {
    PrimitiveMesh mesh;
    const Vec3 across{0.5f, 0, 0}, up = plane ? Vec3{0, 0, 0.5f} : Vec3{0, 0.5f, 0};
    const Vec3 normal = plane ? Vec3{0, 1, 0} : Vec3{0, 0, -1};
    const float n = static_cast<float>(columns);
    for (int c = 0; c < columns; ++c) {
        const float from = static_cast<float>(c) / n, to = static_cast<float>(c + 1) / n;
        beginPart(mesh);
        // For the second of 2 columns, from is 0.5 and to is 1: the centre is at 0.25 and the half
        // width is 0.25, so it covers x from 0 to 0.5. The cells are shared out among the columns
        // with at least one each, so 8 cells over 3 columns give 2 apiece.
        addQuad(mesh, across * (from + to - 1), across * (1 / n), up, normal, std::max(1, cells / columns),
                {from, 0}, {to, 1});
        endPart(mesh);
    }
    return mesh;
}

PrimitiveMesh sphere(const Detail& d) {
    PrimitiveMesh mesh;
    beginPart(mesh);
    // Rings run from the bottom pole to the top one. At a pole the whole ring falls together, so
    // one triangle of each cell there has practically no area.
    for (int ring = 0; ring <= d.rings; ++ring) {
        const float lat = kPi * (static_cast<float>(ring) / static_cast<float>(d.rings) - 0.5f);
        // The last segment repeats the first position with u = 1 instead of 0. Sharing the
        // vertices would squeeze the whole texture backwards into the final strip.
        for (int seg = 0; seg <= d.round; ++seg) {
            const float lon = 2 * kPi * static_cast<float>(seg) / static_cast<float>(d.round);
            const Vec3 n{std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon)};
            mesh.vertices.push_back({n * 0.5f, n, {static_cast<float>(seg) / static_cast<float>(d.round), static_cast<float>(ring) / static_cast<float>(d.rings)}});
        }
    }
    const int row = d.round + 1;
    for (int ring = 0; ring < d.rings; ++ring)
        for (int seg = 0; seg < d.round; ++seg) {
            const int a = ring * row + seg, b = a + row;
            triangle(mesh, a, b, a + 1);
            triangle(mesh, a + 1, b, b + 1);
        }
    endPart(mesh);
    return mesh;
}

// A (radius, height) profile turned about y: the side, then (a part of their
// own) the caps where the profile starts or ends off the axis. Normals are smoothed along the
// profile, so a vase curves and a cylinder's side stays round.
PrimitiveMesh lathe(const Detail& d, const std::vector<Vec2>& profile, float zScale = 1) {
    // The profile must not be empty, because the caps read its first and last points; shapeMesh()
    // passes at least two.
    PrimitiveMesh mesh;
    const int points = static_cast<int>(profile.size());
    beginPart(mesh);
    for (int p = 0; p < points; ++p) {
        // The direction at a point comes from its two neighbours, or from the one neighbour at
        // either end.
        const Vec2 tangent = profile[static_cast<std::size_t>(std::min(p + 1, points - 1))] -
                             profile[static_cast<std::size_t>(std::max(p - 1, 0))];
        // The floor avoids dividing by zero where neighbouring points coincide. A cone's profile
        // has the tangent (-0.5, 1) of length 1.118, which gives the outward normal (0.894,
        // 0.447).
        const float tl = std::max(std::sqrt(tangent.x * tangent.x + tangent.y * tangent.y), 1e-6f);
        const Vec2 out{tangent.y / tl, -tangent.x / tl};  // outwards for a profile going up
        for (int seg = 0; seg <= d.round; ++seg) {
            const float a = 2 * kPi * static_cast<float>(seg) / static_cast<float>(d.round);
            const float c = std::cos(a), s = std::sin(a);
            const Vec2 at = profile[static_cast<std::size_t>(p)];
            // Stretching z by zScale needs the normal's z divided by it, or the normal would no
            // longer stand upright on the surface. zScale must therefore not be 0.
            mesh.vertices.push_back({{at.x * c, at.y, at.x * s * zScale},
                                     normalized(Vec3{out.x * c, out.y, out.x * s / zScale}),
                                     {static_cast<float>(seg) / static_cast<float>(d.round), static_cast<float>(p) / static_cast<float>(std::max(points - 1, 1))}});
        }
    }
    const int row = d.round + 1;
    for (int p = 0; p + 1 < points; ++p)
        for (int seg = 0; seg < d.round; ++seg) {
            const int a = p * row + seg, b = a + row;
            triangle(mesh, a, a + 1, b);
            triangle(mesh, a + 1, b + 1, b);
        }
    endPart(mesh);
    // The caps, where the profile starts or ends off the axis.
    for (const int end : {0, points - 1}) {
        const Vec2 at = profile[static_cast<std::size_t>(end)];
        // An end on the axis is already closed, so a cone gets only its base and a capsule no caps
        // at all.
        if (at.x <= 1e-3f || points < 2) continue;
        // Both caps share the second part, opened by whichever comes first. A profile with both
        // ends on the axis leaves the mesh with one part.
        if (mesh.parts.size() == 1) beginPart(mesh);
        const Vec3 n{0, end == 0 ? -1.0f : 1.0f, 0};
        const auto centre = static_cast<int>(mesh.vertices.size());
        // Caps have vertices of their own, because the rim needs a straight up or down normal here
        // and an outward one on the side.
        mesh.vertices.push_back({{0, at.y, 0}, n, {0.5f, 0.5f}});
        for (int seg = 0; seg <= d.round; ++seg) {
            const float a = 2 * kPi * static_cast<float>(seg) / static_cast<float>(d.round);
            mesh.vertices.push_back({{std::cos(a) * at.x, at.y, std::sin(a) * at.x * zScale}, n,
                                     {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)}});
        }
        // Top and bottom are wound alike, though they face opposite ways; build() turns the one
        // that is wrong.
        for (int seg = 0; seg < d.round; ++seg) triangle(mesh, centre, centre + seg + 1, centre + seg + 2);
    }
    if (mesh.parts.size() == 2) endPart(mesh);
    return mesh;
}

// The box of the size with its edges and corners rounded: a grid on each side
// whose outer cells bend round the edge.
PrimitiveMesh roundedBox(const Detail& d, Vec3 size, float radius) {
    // No rounding: the plain box at the size, its sides flat.
    if (radius <= 0) {
        PrimitiveMesh mesh = box(1);
        // The normals lie along the axes, so uneven scaling leaves their directions right.
        for (MeshVertex& v : mesh.vertices) v.position = scaled(v.position, size);
        return mesh;
    }
    const Vec3 half = size * 0.5f;
    // Limited to the smallest half extent so that the arcs of opposite edges cannot cross: size
    // (2, 1, 1) with radius 0.8 gets 0.5.
    const float r = std::clamp(radius, 1e-4f, std::min({half.x, half.y, half.z}));
    // Grid positions along one side, from -1 to 1 of the half extent h: an arc
    // of steps at each end, straight between.
    auto stops = [r, &d](float h) {
        std::vector<float> s;
        // With h 0.5, r 0.1 and one arc step the stops are -0.5, -0.4, 0.4 and 0.5. In general
        // there are 2 * (arc + 1) of them.
        for (int i = 0; i <= d.arc; ++i) s.push_back(-h + r - r * std::cos(kPi / 2 * static_cast<float>(i) / static_cast<float>(d.arc)));
        for (int i = d.arc; i >= 0; --i) s.push_back(h - r + r * std::cos(kPi / 2 * static_cast<float>(i) / static_cast<float>(d.arc)));
        return s;
    };
    PrimitiveMesh mesh;
    const Vec3 inner{half.x - r, half.y - r, half.z - r};
    auto side = [&](int axis, float sign) {
        const int ua = (axis + 1) % 3, va = (axis + 2) % 3;
        const std::vector<float> us = stops(half[ua]), vs = stops(half[va]);
        const auto base = static_cast<int>(mesh.vertices.size());
        for (float v : vs)
            for (float u : us) {
                Vec3 p;
                p[axis] = sign * half[axis];
                p[ua] = u;
                p[va] = v;
                Vec3 core;
                // The core is the nearest point of the box shrunk by r, and the vertex sits r away
                // from it. In the flat middle that gives the side's own normal. At an edge with
                // half extents 0.5 and r 0.1, (0.5, 0.5, 0) has the core (0.4, 0.4, 0) and moves
                // to about (0.471, 0.471, 0), where the neighbouring side arrives too, with the
                // same normal.
                for (int k = 0; k < 3; ++k) core[k] = std::clamp(p[k], -inner[k], inner[k]);
                const Vec3 n = normalized(p - core);
                mesh.vertices.push_back({core + n * r, n, {(u / half[ua] + 1) / 2, (v / half[va] + 1) / 2}});
            }
        const int row = static_cast<int>(us.size());
        for (int j = 0; j + 1 < static_cast<int>(vs.size()); ++j)
            for (int i = 0; i + 1 < row; ++i) {
                const int a = base + j * row + i;
                triangle(mesh, a, a + 1, a + row + 1);
                triangle(mesh, a, a + row + 1, a + row);
            }
    };
    beginPart(mesh);
    for (int axis : {0, 1, 2})
        for (float sign : {1.0f, -1.0f})
            if (axis != 2 || sign > 0) side(axis, sign);
    endPart(mesh);
    beginPart(mesh);
    side(2, -1);
    endPart(mesh);
    return mesh;
}

PrimitiveMesh capsule(const Detail& d, Vec3 size) {
    // The width is the diameter and the height includes both round ends. Size (1, 2, 1) gives r
    // 0.5 and straight 0.5, so it spans y from -1 to 1. A height below the width leaves no
    // straight part, and the ends alone make it as tall as it is wide.
    const float r = std::max(size.x * 0.5f, 1e-4f), straight = std::max(size.y * 0.5f - r, 0.0f);
    std::vector<Vec2> profile;
    for (int i = 0; i <= d.arc * 2; ++i) {
        const float a = -kPi / 2 + kPi / 2 * static_cast<float>(i) / static_cast<float>(d.arc * 2);
        profile.push_back({r * std::cos(a), -straight + r * std::sin(a)});
    }
    // Starts at angle 0, where the lower end stopped, so the profile has one point at each end of
    // the straight wall.
    for (int i = 0; i <= d.arc * 2; ++i) {
        const float a = kPi / 2 * static_cast<float>(i) / static_cast<float>(d.arc * 2);
        profile.push_back({r * std::cos(a), straight + r * std::sin(a)});
    }
    // The profile is round at the width, and the ratio stretches it to the depth.
    return lathe(d, profile, size.z / std::max(size.x, 1e-4f));
}

PrimitiveMesh torus(const Detail& d, Vec3 size, float tube) {
    // At the upper limit the ring's radius equals the tube's and the hole just closes: for size 1
    // a tube of 0.4 becomes 0.25, with the ring at 0.25. The outer edge stays at half the size,
    // and size.y has no part in it.
    const float r = std::clamp(tube, 1e-4f, std::min(size.x, size.z) * 0.25f);
    const float ringX = size.x * 0.5f - r, ringZ = size.z * 0.5f - r;
    PrimitiveMesh mesh;
    beginPart(mesh);
    for (int i = 0; i <= d.round; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(d.round);
        const Vec3 out{std::cos(a), 0, std::sin(a)};
        const Vec3 ring{ringX * out.x, 0, ringZ * out.z};
        for (int j = 0; j <= d.tube; ++j) {
            const float b = 2 * kPi * static_cast<float>(j) / static_cast<float>(d.tube);
            const Vec3 n = out * std::cos(b) + Vec3{0, std::sin(b), 0};
            mesh.vertices.push_back({ring + n * r, n, {static_cast<float>(i) / static_cast<float>(d.round), static_cast<float>(j) / static_cast<float>(d.tube)}});
        }
    }
    const int row = d.tube + 1;
    for (int i = 0; i < d.round; ++i)
        for (int j = 0; j < d.tube; ++j) {
            const int a = i * row + j, b = a + row;
            triangle(mesh, a, a + 1, b);
            triangle(mesh, a + 1, b + 1, b);
        }
    endPart(mesh);
    return mesh;
}

// Ear clipping, for the simple outlines of signs, keys and arrows.
std::vector<int> triangulate(const std::vector<Vec2>& poly) {
    // Returns indices into poly, three a triangle. The outline must run counter-clockwise, as the
    // test for an ear takes a left turn to be a convex corner.
    std::vector<int> left(poly.size()), out;
    for (std::size_t i = 0; i < poly.size(); ++i) left[i] = static_cast<int>(i);
    auto crossOf = [](Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
    auto inside = [&](Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
        // Points on an edge count as inside, so a corner that merely touches a candidate ear
        // blocks it.
        return crossOf(a, b, p) >= 0 && crossOf(b, c, p) >= 0 && crossOf(c, a, p) >= 0;
    };
    // Each pass cuts off one corner, so an outline of n points ends up as n - 2 triangles: 6
    // corners give 4 triangles, or 12 indices.
    while (left.size() > 3) {
        bool clipped = false;
        for (std::size_t i = 0; i < left.size() && !clipped; ++i) {
            const int a = left[(i + left.size() - 1) % left.size()], b = left[i], c = left[(i + 1) % left.size()];
            const Vec2 pa = poly[static_cast<std::size_t>(a)], pb = poly[static_cast<std::size_t>(b)], pc = poly[static_cast<std::size_t>(c)];
            // Corners on a straight line are passed over here too, since their cross product is 0.
            if (crossOf(pa, pb, pc) <= 0) continue;  // a reflex corner is no ear
            bool empty = true;
            for (int k : left)
                if (k != a && k != b && k != c && inside(poly[static_cast<std::size_t>(k)], pa, pb, pc)) empty = false;
            if (!empty) continue;
            out.insert(out.end(), {a, b, c});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        if (!clipped) break;  // not a simple outline: what is left stays open
    }
    if (left.size() == 3) out.insert(out.end(), {left[0], left[1], left[2]});
    return out;
}

PrimitiveMesh extrude(std::vector<Vec2> outline) {
    PrimitiveMesh mesh;
    float area = 0;
    // Adds up twice the signed area, of which only the sign matters. The unit square taken
    // counter-clockwise gives 2. The outline is a copy, so reversing it leaves the recipe's
    // profile alone.
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        area += a.x * b.y - b.x * a.y;
    }
    if (area < 0) std::reverse(outline.begin(), outline.end());  // counter-clockwise from here on
    Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (Vec2 p : outline) lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)}, hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    // The floor keeps the uv division finite for an outline without width or height.
    const Vec2 span{std::max(hi.x - lo.x, 1e-6f), std::max(hi.y - lo.y, 1e-6f)};
    const std::vector<int> caps = triangulate(outline);
    beginPart(mesh);
    // The depth always runs from -0.5 to 0.5, and z * 2 turns it into a normal of -1 or 1. Both
    // faces use the same triangles, and build() fixes the winding.
    for (float z : {-0.5f, 0.5f}) {
        const auto base = static_cast<int>(mesh.vertices.size());
        for (Vec2 p : outline)
            mesh.vertices.push_back({{p.x, p.y, z}, {0, 0, z * 2}, {(p.x - lo.x) / span.x, (p.y - lo.y) / span.y}});
        for (std::size_t i = 0; i + 2 < caps.size(); i += 3)
            triangle(mesh, base + caps[i], base + caps[i + 1], base + caps[i + 2]);
    }
    endPart(mesh);
    beginPart(mesh);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        // Points outwards only because the outline is counter-clockwise: a bottom edge from (0, 0)
        // to (1, 0) gives (0, -1). Each wall has four vertices of its own, so corners stay sharp.
        const Vec3 n = normalized(Vec3{b.y - a.y, a.x - b.x, 0});
        const auto base = static_cast<int>(mesh.vertices.size());
        for (const Vec3 p : {Vec3{a.x, a.y, -0.5f}, Vec3{b.x, b.y, -0.5f}, Vec3{b.x, b.y, 0.5f}, Vec3{a.x, a.y, 0.5f}})
            mesh.vertices.push_back({p, n, {}});
        triangle(mesh, base, base + 1, base + 2);
        triangle(mesh, base, base + 2, base + 3);
    }
    endPart(mesh);
    return mesh;
}

// What a Lathe or Extrude without a usable profile draws: the plain cylinder
// or box, so a half-authored shape still shows where it is.
bool usableProfile(const ShapeRecipe& r) { return r.profile.size() >= (r.shape == PrimitiveShape::Lathe ? 2u : 3u); }

}  // namespace

// These generators read the size themselves, since scaling a finished mesh unevenly would distort
// the rounding. Others come at unit size or in their profile's own coordinates.
bool PrimitiveMesh::builtAtSize(PrimitiveShape shape) {
    return shape == PrimitiveShape::RoundedBox || shape == PrimitiveShape::Torus || shape == PrimitiveShape::Capsule;
}

// One column per material, and at least one when there are none.
ShapeRecipe ShapeRecipe::of(const Renderer& r) {
    return {r.shape, r.size, r.profile, r.rounding, std::max(1, static_cast<int>(r.materials.size())), kFinest};
}

bool PrimitiveMesh::closed(PrimitiveShape shape) {
    // A lathe's profile may run either way up, and a shade drawn from the top
    // down is seen from its inside: it is drawn on both sides.
    return shape != PrimitiveShape::Plane && shape != PrimitiveShape::Quad && shape != PrimitiveShape::Lathe;
}

// The test on rounding has to agree with roundedBox(), which makes a plain box at 0 or below.
bool PrimitiveMesh::flatSided(PrimitiveShape shape, float rounding) {
    return shape == PrimitiveShape::Box || shape == PrimitiveShape::Plane || shape == PrimitiveShape::Quad ||
           (shape == PrimitiveShape::RoundedBox && rounding <= 0);
}

PrimitiveMesh PrimitiveMesh::build(const ShapeRecipe& r, int cells) {
    PrimitiveMesh mesh = shapeMesh(r, cells);
    // Each triangle counter-clockwise as seen from the side its normals face,
    // so that the far side of a closed shape can be culled. The world's axes
    // are left-handed: seen from the front, the cross product of a
    // counter-clockwise triangle's edges points away.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const MeshVertex &a = mesh.vertices[mesh.indices[i]], &b = mesh.vertices[mesh.indices[i + 1]],
                         &c = mesh.vertices[mesh.indices[i + 2]];
        // On the box's front the edges (1, 0, 0) and (1, 1, 0) have a cross product along +z while
        // the normals point to -z, so the product is negative and the triangle stays. Triangles
        // without area give 0 and are left alone. Swapping two indices turns a triangle round
        // without touching its vertices.
        if (dot(cross(b.position - a.position, c.position - a.position), a.normal + b.normal + c.normal) > 0)
            std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
    }
    return mesh;
}

// Only box, plane and quad use cells; the curved shapes take their division from detail, held
// within the table.
PrimitiveMesh PrimitiveMesh::shapeMesh(const ShapeRecipe& r, int cells) {
    const int columns = std::max(1, r.columns);
    const Detail& d = kDetails[std::clamp(r.detail, 0, ShapeRecipe::kFinest)];
    switch (r.shape) {
        case PrimitiveShape::Box: return box(cells);
        case PrimitiveShape::Sphere: return sphere(d);
        case PrimitiveShape::Cylinder: return lathe(d, {{0.5f, -0.5f}, {0.5f, 0.5f}});
        case PrimitiveShape::Cone: return lathe(d, {{0.5f, -0.5f}, {0, 0.5f}});
        case PrimitiveShape::Plane: return flat(true, columns, cells);
        case PrimitiveShape::Quad: return flat(false, columns, cells);
        case PrimitiveShape::RoundedBox: return roundedBox(d, r.size, r.rounding);
        case PrimitiveShape::Torus: return torus(d, r.size, r.rounding);
        case PrimitiveShape::Capsule: return capsule(d, r.size);
        case PrimitiveShape::Lathe: return usableProfile(r) ? lathe(d, r.profile) : lathe(d, {{0.5f, -0.5f}, {0.5f, 0.5f}});
        case PrimitiveShape::Extrude: return usableProfile(r) ? extrude(r.profile) : box(1);
    }
    return {};
}

// Recipes with equal keys are taken to give the same mesh, so an input that starts to affect a
// generator must be added here.
std::string PrimitiveMesh::key(const ShapeRecipe& r, int cells) {
    std::ostringstream k;
    k << static_cast<int>(r.shape) << '/' << cells << '/' << r.detail;
    switch (r.shape) {
        case PrimitiveShape::Plane:
        case PrimitiveShape::Quad: k << '/' << r.columns; break;
        case PrimitiveShape::RoundedBox:
        // The capsule joins after the rounding because capsule() does not read it.
        case PrimitiveShape::Torus: k << '/' << r.rounding; [[fallthrough]];
        case PrimitiveShape::Capsule: k << '/' << r.size.x << ',' << r.size.y << ',' << r.size.z; break;
        case PrimitiveShape::Lathe:
        case PrimitiveShape::Extrude:
            // Every point counts, as moving one changes the mesh even when the number of points is
            // the same.
            for (Vec2 p : r.profile) k << '/' << p.x << ',' << p.y;
            break;
        default: break;
    }
    return k.str();
}

// Gives a point on the face, the two directions along it and the direction it faces. Plane and
// quad match the normals used in flat().
LabelFace LabelFace::of(PrimitiveShape shape, Vec3 size) {
    // Lifted a hair off the surface so the text wins the depth test.
    constexpr float kLift = 1e-3f;
    switch (shape) {
        case PrimitiveShape::Plane: return {{0, kLift, 0}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}};
        case PrimitiveShape::Quad: return {{0, 0, -kLift}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1}};
        // Other shapes carry the label in front of their -z side, with the size already applied: a
        // depth of 2 puts it at z = -1.001.
        default: return {{0, 0, -size.z * 0.5f - kLift}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1}};
    }
}

}  // namespace eng::render
