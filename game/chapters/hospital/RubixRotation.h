#pragma once
// A button that turns the whole puzzle cube a quarter: about its local x axis
// (up) or its local z axis (left), through 90, 180, 270 and 360 degrees. Each
// turn sets the cube's whole rotation to that one axis.
#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace game {

class RubixRotation : public eng::Behaviour {
public:
    static constexpr float kTurnTime = 1;

    int up = 0, left = 0;             // 1 chooses the axis; up is tested first
    eng::Ref<eng::SceneObject> Rubix;  // the cube
    EQ_FIELDS(RubixRotation, up, left, Rubix)

    void onTapDown() override;

private:
    int upCount = 1, downCount = 1;  // the step of the x and z turns
};

}  // namespace game
