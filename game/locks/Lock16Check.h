#pragma once
// A keypad's code check, called by the tap handler when "Enter Button" is tapped.
#include "engine/Behaviour.h"
#include "engine/Fields.h"

namespace game {

class Lock16Check : public eng::Behaviour {
public:
    EQ_FIELDS(Lock16Check)

    virtual void CheckPin();
};

}  // namespace game
