#pragma once
// Render data: cameras, renderers, materials and lights, drawn by a later layer.
// (First cut: the parts the world's frame step calls. To be completed.)
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Physics.h"

namespace eng {

class Camera : public Component {
public:
    bool enabled = true;
    float orthographicSize = 5;
    Ray screenPointToRay(Vec2 pixel) const;
    EQ_FIELDS(Camera, enabled, orthographicSize)
};

class Rendering {
public:
    Camera* mainCamera() const;
};

}  // namespace eng
