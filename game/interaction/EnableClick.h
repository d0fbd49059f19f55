#pragma once
// Switches taps on when its scene sets up, whatever the last scene left.
#include "engine/Behaviour.h"
#include "engine/Fields.h"

namespace game {

class EnableClick : public eng::Behaviour {
public:
    EQ_FIELDS(EnableClick)

    void setUp() override;
};

}  // namespace game
