#pragma once
// A display object that keeps spinning about its own vertical axis.
#include "engine/Behaviour.h"
#include "engine/Fields.h"

namespace game {

class UIObjectRotate : public eng::Behaviour {
public:
    static constexpr float kDegreesPerSecond = 100;
    EQ_FIELDS(UIObjectRotate)

    void update() override;
};

}  // namespace game
