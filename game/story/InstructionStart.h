#pragma once
// Opens the inventory tutorial when its scene starts.
#include "engine/Behaviour.h"
#include "engine/Fields.h"

namespace game {

class InstructionStart : public eng::Behaviour {
public:
    EQ_FIELDS(InstructionStart)

    void start() override;
};

}  // namespace game
