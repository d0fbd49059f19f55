#pragma once
// Asks for the script-data load at its start, which brings back how many
// shapes the board in the storage room holds.
#include "engine/Behaviour.h"
#include "engine/Fields.h"

namespace game {

class LoadPieceCount : public eng::Behaviour {
public:
    EQ_FIELDS(LoadPieceCount)

    void start() override;
};

}  // namespace game
