#pragma once
// What the Hospital's two map parts share: tapped, a part jumps to the pose
// it is looked at in, then a timed sequence carries the player to the whole
// map and back. The parts differ only in the steps of that sequence.
#include <span>

#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"

namespace game {

class MapPart : public eng::Behaviour {
public:
    float moveX = 0, moveY = 0, moveZ = 0;     // local position once tapped
    float rotX = 0, rotY = 0, rotZ = 0;        // local Euler rotation once tapped
    float scaleX = 1, scaleY = 1, scaleZ = 1;  // local scale once tapped
    eng::Ref<eng::SceneObject> canvasMenu;     // the chapter's buttons, hidden while the map shows
    EQ_FIELDS(MapPart, moveX, moveY, moveZ, rotX, rotY, rotZ, scaleX, scaleY, scaleZ, canvasMenu)

    struct Step {
        enum class Do { Wait, CloseCurtain, OpenCurtain, ToMap, FromMap, JoinMap, ShowCircle, InputOn, SlideIn, Dialogue, PutAway };
        Do what;
        float seconds = 0;  // Wait
        int number = 0;     // Dialogue: the picture
        int character = 3;  // Dialogue: who says it
    };

protected:
    // Input off, the part in its pose, and the sequence started.
    void takeUp();
    virtual std::span<const Step> steps() const = 0;
    virtual eng::SceneObject* circleObject() const { return nullptr; }

private:
    // A scene routine: input and the buttons come back even though the map
    // view hides the room the part lies in.
    eng::Routine Sequence();
    void putAway();
};

}  // namespace game
