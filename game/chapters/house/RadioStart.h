#pragma once
// The bedroom radio with the tape in it. A tap rewinds the tape and plays the
// guitar tune, one note a second; the radio takes no tap until it has played.
// A clue routine: it ends when the room is left, and the collider comes back
// with the room.
#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Routine.h"

namespace game {

class RadioStart : public eng::Behaviour {
public:
    EQ_FIELDS(RadioStart)

    void onEnable() override;
    void onTapDown() override;

private:
    eng::Routine PlayTape();
};

}  // namespace game
