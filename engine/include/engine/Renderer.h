#pragma once
// What a drawn object looks like: a primitive shape with its materials and an
// optional text label (digits on keypads, notes on paper).
#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Math.h"

namespace eng {

enum class PrimitiveShape { Box, Sphere, Cylinder, Plane, Quad };

template <>
struct EnumNames<PrimitiveShape> {
    static constexpr std::array<const char*, 5> names{"Box", "Sphere", "Cylinder", "Plane", "Quad"};
};

struct Material {
    Color color;                   // main colour, alpha for see-through; default white
    Color emission{0, 0, 0, 1};    // colour the surface gives off by itself; default black
    EQ_FIELDS(Material, color, emission)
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
    EQ_FIELDS(Renderer, enabled, shape, size, materials, label, labelColor, labelSize)

protected:
    void attached() override;
    void detached() override;
};

}  // namespace eng
