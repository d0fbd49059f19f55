#pragma once
// A map prop that moves and turns into place once when tapped, with a sound.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Math.h"

namespace game {

class MoveRotate : public eng::Behaviour {
public:
    eng::Vec3 newPos, newRot;  // local position and Euler rotation to reach
    std::string audioName;     // a catalogue sound
    float moveTime = 2;        // seconds
    EQ_FIELDS(MoveRotate, newPos, newRot, audioName, moveTime)

    void onTapDown() override;
};

}  // namespace game
