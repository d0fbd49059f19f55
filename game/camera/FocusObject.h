#pragma once
#include "engine/Behaviour.h"
#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneRules.h"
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
    static void describeRules(eng::Rules<FocusObject>& rules) {
        rules.servesTag("Focus Object");
        rules.required("pos", &FocusObject::pos, "set it to the id of the close-up's camera pose record");
    }

    eng::Ref<eng::Camera> currentCam;  // the main camera when the close-up began

    // Starts the close-up; the tap dispatch has saved the camera pose already.
    void FocusObj();

private:
    // An object routine: a focus object switched off mid-flight gives input back itself.
    eng::Routine focus();
};

}  // namespace game
