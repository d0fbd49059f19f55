/*
 * Checks the key in its update and only ever hides the object.
 */
#include "game/flow/MenuHide.h"

#include "engine/Input.h"
#include "engine/World.h"

namespace game {

void MenuHide::update() {
    if (world().input().keyDown(static_cast<eng::Key>('2'))) object().setActive(false);
}

}  // namespace game
