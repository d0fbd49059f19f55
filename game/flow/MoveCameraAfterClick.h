#pragma once
// A button that flies the main camera to a stored pose.
#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "game/camera/CameraPositions.h"

namespace game {

class MoveCameraAfterClick : public eng::Behaviour {
public:
    CameraPositions* pos = nullptr;  // the pose to reach
    int timeToMove = 1;              // seconds (less with reduced motion)
    EQ_FIELDS(MoveCameraAfterClick, pos, timeToMove)

    void movingCamera();
    EQ_OPERATIONS(MoveCameraAfterClick, movingCamera)
};

}  // namespace game
