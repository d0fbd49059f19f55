#pragma once
// A keypad button the tap handler drives; it reads its counter from
// PlayerController after the tap handler has stepped it.
#include "engine/Behaviour.h"
#include "engine/Fields.h"

namespace game {

class SquareLockButton : public eng::Behaviour {
public:
    EQ_FIELDS(SquareLockButton)

    virtual void Clicked();
    virtual void Back();
};

}  // namespace game
