#pragma once
#include <string>

#include "engine/Behaviour.h"
#include "engine/Camera.h"
#include "engine/Fields.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace game {

// A back button that flies the camera out of a close-up to the pose saved
// when it began.
class CameraBack : public eng::Behaviour {
public:
    eng::Ref<eng::Camera> camToOld;         // the camera moved back
    eng::Ref<eng::SceneObject> focusObject;  // its collider is switched on again at the end
    std::string nameRoom;                    // menu view to switch to at the end; empty in chapters
    EQ_FIELDS(CameraBack, camToOld, focusObject, nameRoom)

    eng::Vec3 oldPos, oldRot;
    float oldOrtho = 0;

    void onTapReleased() override;
    void changeRoom();

private:
    // An object routine: a camera move grants no progress.
    eng::Routine CameraBackMove();
};

}  // namespace game
