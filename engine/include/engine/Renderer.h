#pragma once
// What a drawn object looks like: a shape with its materials, and optionally a
// picture or a render texture on its front and a text label.
//
// Parts: a renderer draws each part of its shape with its own material (the
// material of that index; a part with no material of its own takes the first):
//   Box, RoundedBox          0 every side but the front, 1 the front (a screen in its frame)
//   Cylinder, Cone, Lathe    0 the side, 1 the caps (a lathe ending on its axis has none)
//   Extrude                  0 the outline's faces, 1 its edge
//   Quad, Plane              one column each, left to right (a display of four symbols)
//   Sphere, Torus, Capsule   one part
#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Math.h"

namespace eng {

enum class PrimitiveShape { Box, Sphere, Cylinder, Plane, Quad, Cone, RoundedBox, Torus, Capsule, Lathe, Extrude };

template <>
struct EnumNames<PrimitiveShape> {
    static constexpr std::array<const char*, 11> names{"Box",  "Sphere",     "Cylinder", "Plane",   "Quad",   "Cone",
                                                       "RoundedBox", "Torus", "Capsule", "Lathe", "Extrude"};
};

// A surface drawn without image files, worked out per pixel in the material's
// colours: color is the main one, patternColor the second (grain, grout, stripes).
enum class SurfacePattern { Plain, Wood, Tiles, Carpet, Stripes, BrushedMetal, Glass };

template <>
struct EnumNames<SurfacePattern> {
    static constexpr std::array<const char*, 7> names{"Plain",   "Wood",         "Tiles", "Carpet",
                                                      "Stripes", "BrushedMetal", "Glass"};
};

struct Material {
    Color color;                   // main colour, alpha for see-through; default white
    Color emission{0, 0, 0, 1};    // colour the surface gives off by itself, lit or not; default black
    SurfacePattern pattern = SurfacePattern::Plain;  // default Plain
    Color patternColor{0.5f, 0.5f, 0.5f, 1};        // the pattern's second colour; default mid grey
    float patternScale = 1;        // the pattern's repeat in world units (a plank's width, a tile's side); default 1
    EQ_FIELDS(Material, color, emission, pattern, patternColor, patternScale)
    friend bool operator==(const Material&, const Material&) = default;
};

class Renderer : public Component {
public:
    bool enabled = true;                     // drawn only while enabled; default on
    PrimitiveShape shape = PrimitiveShape::Box;  // default Box
    Vec3 size{1, 1, 1};                      // the shape's extent in local units; default (1, 1, 1)
    std::vector<Material> materials{Material{}};  // one per part of the shape; default one white material
    std::string label;                       // text drawn on the shape's front; default none
    Color labelColor{0, 0, 0, 1};            // default black
    float labelSize = 0.5f;                  // height of a line of label text in local units; default 0.5
    // The label is drawn at the player's text size, as an interface text is
    // (Text::followsTextSize): for a menu's words, not a prop's; default off.
    bool labelFollowsTextSize = false;
    // A picture of pictures.json shown over the front: where it is clear the
    // front's material shows, and the material's emission glows in the
    // picture's colours (a lit screen); default none.
    std::string picture;
    // A render texture (a camera's targetTexture, a video player's) shown over
    // the front, as picture does; default none. Wins over picture.
    std::string renderTexture;
    // Lathe: (radius, height) points from the bottom up, turned about y.
    // Extrude: (x, y) corners of a simple outline, pulled along z from -0.5
    // to 0.5. Both in local units, before size scales them; default none.
    std::vector<Vec2> profile;
    float rounding = 0.05f;                  // RoundedBox: edge radius; Torus: tube radius; local units; default 0.05
    bool contactShadow = false;              // a soft dark footprint on whatever it stands on; default off
    // Walls and floors: how far from the shape's bottom edge (a plane's rim)
    // the surface darkens, where walls meet the floor; 0 none (default).
    float cornerShade = 0;
    EQ_FIELDS(Renderer, enabled, shape, size, materials, label, labelColor, labelSize, labelFollowsTextSize, picture,
              renderTexture, profile, rounding, contactShadow, cornerShade)

protected:
    void attached() override;
    void detached() override;
};

}  // namespace eng
