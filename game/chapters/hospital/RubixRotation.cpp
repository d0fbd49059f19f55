/*
 * Turns the cube to the next quarter on one axis per tap. The two axes keep separate counters, so
 * the first turn on either goes to 90 degrees.
 */
#include "game/chapters/hospital/RubixRotation.h"

#include "engine/Tween.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/PuzzleSteps.h"

namespace game {

namespace {
// Steps a counter 1 -> 2 -> 3 -> 4 -> 1 and gives the angle it reaches; other values stop.
bool step(int& count, float& angle) {
    if (count < 1 || count > 4) return false;
    // The angle uses the count before it advances: 4 gives 360, then wraps to 1.
    angle = 90.0f * static_cast<float>(count);
    count = count % 4 + 1;
    return true;
}
}  // namespace

void RubixRotation::onTapDown() {
    playSound("Normal Button");
    float angle = 0;
    if (up == 1) {
        if (step(upCount, angle)) steps::turn(Rubix, *this, "RubixRotation.Rubix", {angle, 0, 0}, kTurnTime);
    } else if (left == 1) {
        if (step(downCount, angle)) steps::turn(Rubix, *this, "RubixRotation.Rubix", {0, 0, angle}, kTurnTime);
    }
}

}  // namespace game
