#pragma once
// The tap handler's form for a mouse: the primary button dispatches what the
// pointer is over, the secondary button returns the camera from a close-up.
// It keeps its own copy of the camera pose and ignores the input gates.
#include "engine/Behaviour.h"
#include "engine/Camera.h"
#include "engine/Fields.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace game {

class PlayerLab : public eng::Behaviour {
public:
    static constexpr float kReturnTime = 2;

    EQ_FIELDS(PlayerLab)

    // Set by code.
    eng::Ref<eng::Camera> cam;
    eng::Vec3 camPosBeforeHit;
    eng::Vec3 camRotBeforeHit;
    float camOrthoBeforeHit = 0;

    void update() override;

private:
    void dispatch();
    void returnCamera();
};

}  // namespace game
