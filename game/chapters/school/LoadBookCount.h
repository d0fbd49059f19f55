#pragma once
// Asks for the chapter's saved values at its start, so the book counter is
// back before the first book is placed.
#include "engine/Behaviour.h"
#include "engine/Fields.h"

namespace game {

class LoadBookCount : public eng::Behaviour {
public:
    EQ_FIELDS(LoadBookCount)

    void start() override;
};

}  // namespace game
