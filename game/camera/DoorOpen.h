#pragma once
#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Ref.h"

namespace game {

// A door that swings open when tapped and then shows what lies behind it.
// OpenDoor is a scene routine: a door tapped and left at once still opens the way.
class DoorOpen : public eng::Behaviour {
public:
    eng::Ref<eng::SceneObject> DoorPass;  // shown once the door is open
    int rotationX = 0, rotationY = 0, rotationZ = 0;  // local rotation of the open door
    EQ_FIELDS(DoorOpen, DoorPass, rotationX, rotationY, rotationZ)

    void onTapDown() override;

private:
    eng::Routine OpenDoor();
};

}  // namespace game
