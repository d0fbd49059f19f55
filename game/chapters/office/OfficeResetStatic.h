#pragma once
// Puts the Office's class-wide puzzle values back to a fresh chapter's at the
// chapter's start: the clock, ring and stall-door slots, the ring selection
// and the square lock's typed digits. The Office saves none of them, so
// nothing is applied after it.
#include "engine/Behaviour.h"
#include "engine/Fields.h"

namespace game {

class OfficeResetStatic : public eng::Behaviour {
public:
    EQ_FIELDS(OfficeResetStatic)

    void start() override;
};

}  // namespace game
