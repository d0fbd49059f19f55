#pragma once
// Puts the School's class-wide puzzle values back to a fresh chapter's at the
// chapter's start, so a second visit in one run starts clean; the saved flags
// are applied after it. The tap histories' contents are left: their counters
// are what the checks read from.
#include "engine/Behaviour.h"
#include "engine/Fields.h"

namespace game {

class SchoolResetStatic : public eng::Behaviour {
public:
    EQ_FIELDS(SchoolResetStatic)

    void start() override;
};

}  // namespace game
