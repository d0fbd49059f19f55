#pragma once
// One piece of the MRI room's pipe grid: each tap turns it a quarter about its
// local x axis, through the orientations 1 to 4, and asks the grid whether the
// water can run. The piece is authored unturned at orientation 1; the turn
// that faces the grid to the room is its parent's.
#include "engine/Behaviour.h"
#include "engine/Fields.h"

namespace game {

class Pipe : public eng::Behaviour {
public:
    static constexpr float kTurnTime = 1;

    int pipeNumber = 0;  // its slot in PipeCheck.pipeArray, 1 to 35
    int Position = 1;    // its orientation now, 1 to 4
    EQ_FIELDS(Pipe, pipeNumber, Position)

    void onTapDown() override;
};

}  // namespace game
