#pragma once
// The security room's zoom camera: in the CCTV close-up, a tap on the screen
// named "Zoom Camera" pans the camera a step towards the tap. Each pan steps
// its target first and holds it at its limit, so a pan back moves back at once.
#include "engine/Behaviour.h"
#include "engine/Camera.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneRules.h"
#include "game/camera/ZoomPan.h"

namespace game {

class Zoom : public eng::Behaviour {
public:
    static const ZoomPanRules kRules;

    eng::Ref<eng::Camera> zoomCamera;  // the camera that pans
    float size = 0.18f;                // orthographic size set on every pan
    float rightX = 0.01318407f, rightZ = -3.980079f;  // pan targets on side 2
    float leftX = 3.980078f, leftZ = 0.01318394f;     // pan targets on side 1
    int side = 0;         // which of the two views the camera is in, 1 or 2
    bool inside = false;  // set while the player pans; cleared when the close-up ends
    EQ_FIELDS(Zoom, zoomCamera, size, rightX, rightZ, leftX, leftZ, side, inside)
    static void describeRules(eng::Rules<Zoom>& rules) {
        rules.required("zoomCamera", &Zoom::zoomCamera, "set it to the camera that pans");
    }

    void update() override;
};

}  // namespace game
