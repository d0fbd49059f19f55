#include "game/chapters/office/Seg1ClueMove.h"

#include "engine/Tween.h"
#include "game/chapters/office/OfficeSteps.h"

namespace game {

eng::Routine Seg1ClueMove::Slide() {
    // Down, taking no second tap.
    steps::setOwnCollider(object(), false);
    eng::tween::localMove(object(), {0, -3.067f, 0}, 2);
    co_await eng::Wait(2);
    // Out towards the player.
    eng::tween::localMove(object(), {0, -3.067f, -0.917f}, 2);
    co_await eng::Wait(2);
    // The resting copy takes its place.
    steps::show(focusCollider, *this, "Seg1ClueMove.focusCollider", true);
    steps::show(dublicate, *this, "Seg1ClueMove.dublicate", true);
    object().setActive(false);
}

}  // namespace game
