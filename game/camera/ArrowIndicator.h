#pragma once
#include "engine/Behaviour.h"
#include "engine/Fields.h"

namespace game {

// A hint arrow that bobs between two heights, once a second, while it is
// shown; with reduced motion it stands still at the first.
class ArrowIndicator : public eng::Behaviour {
public:
    float yPos1 = 0, yPos2 = 0;  // the two local heights
    EQ_FIELDS(ArrowIndicator, yPos1, yPos2)

    void onEnable() override;
    void onDisable() override;

    void ArrowStart();

private:
    // An object routine: the hint stops while its room is hidden.
    eng::Routine ArrowMove();
};

}  // namespace game
