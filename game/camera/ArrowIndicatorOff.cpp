/*
 * Sets the arrow's active state on a tap; any other `on` value returns before the arrow is looked
 * up.
 */
#include "game/camera/ArrowIndicatorOff.h"

#include "engine/SceneObject.h"
#include "game/camera/Required.h"

namespace game {

void ArrowIndicatorOff::onTapDown() {
    if (on != 0 && on != 1) return;
    if (eng::SceneObject* target = required(arrow, *this, "ArrowIndicatorOff.arrow")) target->setActive(on == 1);
}

}  // namespace game
