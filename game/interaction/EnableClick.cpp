/*
 * Sets the class-wide tap flag, which outlives scene loads, back to true.
 */
#include "game/interaction/EnableClick.h"

#include "game/interaction/PlayerController.h"

namespace game {

void EnableClick::setUp() { PlayerController::playerClickOn = true; }

}  // namespace game
