#pragma once
#include "engine/Fields.h"
#include "engine/Math.h"

namespace game {

// A stored camera pose, shared by reference from the content's records: the
// close-up pose of a focus object, the menu's camera stops.
struct CameraPositions {
    float orthoSize = 0;
    eng::Vec3 Position;  // world position
    eng::Vec3 Rotation;  // Euler angles in degrees
    EQ_RECORD(CameraPositions, orthoSize, Position, Rotation)
};

}  // namespace game
