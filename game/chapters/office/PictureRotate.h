#pragma once
// One of the ten rings of the Hallway 1 picture. A tap turns it 30 degrees on
// about its local x axis; twelve steps bring it upright. Its step count goes
// into PictureRotateCheck.roundPosition and the picture's answer is tested.
// The ring goes to the absolute angle its count holds, and the scene's start
// angle must agree with its start count (angle = 30 x count, whole turns apart).
#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/SceneRules.h"

namespace game {

class PictureRotate : public eng::Behaviour {
public:
    static constexpr int kStep = 30;     // degrees a tap
    static constexpr int kUpright = 12;  // the count that stands upright

    int angle = 0;                  // the ring's local x angle now
    int roundGameobjectNumber = 0;  // its slot in PictureRotateCheck.roundPosition, 1 to 10
    int roundPosition = 0;          // its step count, 1 to 12
    EQ_FIELDS(PictureRotate, angle, roundGameobjectNumber, roundPosition)
    static void describeRules(eng::Rules<PictureRotate>& rules);

    void onTapDown() override;
};

}  // namespace game
