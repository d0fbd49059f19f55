#pragma once
#include "engine/Fields.h"
#include "engine/Math.h"

namespace eng {
class Camera;
}

namespace game {

// A stored camera pose, shared by reference from the content's records: the
// close-up pose of a focus object, the menu's camera stops.
struct CameraPositions {
    float orthoSize = 0;
    eng::Vec3 Position;  // world position
    eng::Vec3 Rotation;  // Euler angles in degrees
    EQ_RECORD(CameraPositions, orthoSize, Position, Rotation)
};

// Tweens the camera to a pose: its world position, its Euler angles the
// shortest way, and its orthographic size, all over the same time. Every
// close-up and every return from one flies this way.
void flyCamera(eng::Camera& camera, eng::Vec3 position, eng::Vec3 eulerAngles, float orthoSize, float seconds);

}  // namespace game
