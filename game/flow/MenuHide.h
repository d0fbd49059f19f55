#pragma once
// Hides its object when the digit key 2 is pressed (for clean captures on a keyboard).
#include "engine/Behaviour.h"
#include "engine/Fields.h"

namespace game {

class MenuHide : public eng::Behaviour {
public:
    EQ_FIELDS(MenuHide)
    void update() override;
};

}  // namespace game
