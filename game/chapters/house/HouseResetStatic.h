#pragma once
// Puts the House's class-wide puzzle values back to a fresh chapter's at the
// chapter's start, so a second visit in one run starts clean; the saved flags
// are applied after it. The pluck history's notes are left: the counter is
// what the tune check reads from.
#include "engine/Behaviour.h"
#include "engine/Fields.h"

namespace game {

class HouseResetStatic : public eng::Behaviour {
public:
    EQ_FIELDS(HouseResetStatic)

    void start() override;
};

}  // namespace game
