#pragma once
// A light of the scene.
#include <array>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Math.h"

namespace eng {

enum class LightKind {
    Directional,  // parallel rays along the object's forward axis, everywhere
    Point,        // from the object's position in every direction, out to its range
};

template <>
struct EnumNames<LightKind> {
    static constexpr std::array<const char*, 2> names{"Directional", "Point"};
};

class Light : public Component {
public:
    bool enabled = true;               // a disabled light gives no light; default on
    LightKind kind = LightKind::Point;  // default Point
    Color color;                       // default white
    float intensity = 1;               // brightness factor on the colour; default 1
    float range = 10;                  // point lights: reach in world units; default 10
    EQ_FIELDS(Light, enabled, kind, color, intensity, range)

protected:
    void attached() override;
    void detached() override;
};

}  // namespace eng
