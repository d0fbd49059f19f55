#pragma once
// Puts the Warehouse's class-wide puzzle values back to a fresh chapter's at
// the chapter's start, so a second visit in one run starts clean; the saved
// values are applied after it. The phones' dialled digits are left: their
// counts are what the number test reads from.
#include "engine/Behaviour.h"
#include "engine/Fields.h"

namespace game {

class WarehouseResetStatic : public eng::Behaviour {
public:
    EQ_FIELDS(WarehouseResetStatic)

    void start() override;
};

}  // namespace game
