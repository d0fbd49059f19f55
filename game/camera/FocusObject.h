#pragma once
#include "engine/Behaviour.h"
#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "game/camera/CameraPositions.h"

namespace game {

// An object the camera flies in to look at closely when it is tapped.
class FocusObject : public eng::Behaviour {
public:
    // The collider of the object now in close-up, switched off while the
    // close-up lasts so taps reach the parts inside it.
    static inline eng::Ref<eng::Collider> focusCollider;

    CameraPositions* pos = nullptr;  // the close-up pose
    EQ_FIELDS(FocusObject, pos)

    eng::Ref<eng::Camera> currentCam;  // the main camera when the close-up began

    // Starts the close-up; the tap dispatch has saved the camera pose already.
    void FocusObj();

private:
    // An object routine: a focus object switched off mid-flight gives input back itself.
    eng::Routine focus();
};

}  // namespace game
