#pragma once
// The periodic table's zoom camera: while the player looks at the table, a tap
// on its "Zoom" surface pans the camera a step towards the tap.
#include "engine/Behaviour.h"
#include "engine/Camera.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneRules.h"
#include "game/camera/ZoomPan.h"

namespace game {

class PeriodicZoom : public eng::Behaviour {
public:
    static const ZoomPanRules kRules;

    eng::Ref<eng::Camera> zoomCamera;  // the camera that pans over the table
    float leftX = -2.153576f, leftZ = -0.04003944f;   // pan targets on side 1
    float rightX = -0.04003883f, rightZ = 2.153577f;  // pan targets on side 2
    int side = 0;         // which wall of the table the camera faces, 1 or 2
    bool inside = false;  // set while the player pans
    EQ_FIELDS(PeriodicZoom, zoomCamera, leftX, leftZ, rightX, rightZ, side, inside)
    static void describeRules(eng::Rules<PeriodicZoom>& rules) {
        rules.required("zoomCamera", &PeriodicZoom::zoomCamera, "set it to the camera that pans over the table");
    }

    void update() override;

private:
    float size = 0.56f;  // orthographic size set on every pan
};

}  // namespace game
