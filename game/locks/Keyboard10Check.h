#pragma once
// A keypad's code check, called by the tap handler when "Enter Button" is tapped.
#include "engine/Behaviour.h"
#include "engine/Fields.h"

namespace game {

class Keyboard10Check : public eng::Behaviour {
public:
    EQ_FIELDS(Keyboard10Check)

    virtual void CheckPin();
};

}  // namespace game
