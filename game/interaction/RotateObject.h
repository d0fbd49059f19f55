#pragma once
// An object that flips between two orientations each time it is tapped.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/SceneRules.h"
#include "engine/Math.h"

namespace game {

class RotateObject : public eng::Behaviour {
public:
    static constexpr float kTurnTime = 1;

    eng::Vec3 oldRotation;  // local Euler angles of the first orientation
    eng::Vec3 newRotation;  // local Euler angles of the second orientation
    std::string sound;      // played on every tap
    int i = 0;              // 0 = at the first orientation, 1 = at the second
    EQ_FIELDS(RotateObject, oldRotation, newRotation, sound, i)
    static void describeRules(eng::Rules<RotateObject>& rules);

    void onTapDown() override;
};

}  // namespace game
