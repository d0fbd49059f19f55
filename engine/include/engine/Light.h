#pragma once
// A light of the scene. A room's lights (and its ambient) sit inside the room's
// object, so hiding the room puts them out with it.
#include <array>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Math.h"

namespace eng {

enum class LightKind {
    Directional,  // parallel rays along the object's forward axis, everywhere
    Point,        // from the object's position in every direction, softly fading out to its range
    Spot,         // a point light that shines only along the object's forward axis, inside spotAngle
    Ambient,      // the room's fill light: color from above, groundColor from below, blended by facing
};

template <>
struct EnumNames<LightKind> {
    static constexpr std::array<const char*, 4> names{"Directional", "Point", "Spot", "Ambient"};
};

class Light : public Component {
public:
    bool enabled = true;               // a disabled light gives no light; default on
    LightKind kind = LightKind::Point;  // default Point
    Color color;                       // default white; the sky's colour for Ambient
    float intensity = 1;               // brightness factor on the colour; default 1
    float range = 10;                  // point and spot lights: reach in world units; default 10
    float spotAngle = 45;              // spot lights: the whole cone's opening in degrees; default 45
    float spotSoftness = 0.25f;        // spot lights: how much of the cone's edge fades (0 hard, 1 all); default 0.25
    Color groundColor{0.3f, 0.27f, 0.25f, 1};  // Ambient: light from below; default a dim warm grey
    EQ_FIELDS(Light, enabled, kind, color, intensity, range, spotAngle, spotSoftness, groundColor)

protected:
    void attached() override;
    void detached() override;
};

}  // namespace eng
