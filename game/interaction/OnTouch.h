#pragma once
// Reacts when the tap handler's last hit was its own object: a subclass puts
// the reaction in MyOnTouch(). The tap is consumed, so it fires once.
#include "engine/Behaviour.h"
#include "engine/Fields.h"

namespace game {

class OnTouch : public eng::Behaviour {
public:
    EQ_FIELDS(OnTouch)

    void update() override { onTouch(); }
    void onTouch();
    virtual void MyOnTouch() {}
};

}  // namespace game
