#pragma once
// Puts the Lab's class-wide puzzle values back to a fresh chapter's at the
// chapter's start, so a second visit in one run starts clean; the saved
// blocks flag is applied after it. Four of the blocks' cells are left as they
// are: every block reports its cell again when the board first comes up.
#include "engine/Behaviour.h"
#include "engine/Fields.h"

namespace game {

class LabResetStatic : public eng::Behaviour {
public:
    EQ_FIELDS(LabResetStatic)

    void start() override;
};

}  // namespace game
