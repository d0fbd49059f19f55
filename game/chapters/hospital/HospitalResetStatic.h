#pragma once
// Puts the Hospital's class-wide puzzle values back to a fresh chapter's. It
// runs at set-up, before any start, so the saved values that the starts and
// the later load apply always win. The press histories are left: the counters
// are what the checks read from.
#include "engine/Behaviour.h"
#include "engine/Fields.h"

namespace game {

class HospitalResetStatic : public eng::Behaviour {
public:
    EQ_FIELDS(HospitalResetStatic)

    void setUp() override;
};

}  // namespace game
