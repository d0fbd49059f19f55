/*
 * Turns one wheel per tap, records its digit in the class-wide posRoll and then compares all four
 * wheels with the code held by the tapped wheel.
 */
#include "game/locks/RollLock.h"

#include <string>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Tween.h"
#include "game/audio/AudioManager.h"
#include "game/locks/Unlock.h"

namespace game {

namespace {
constexpr float kTurnTime = 1;
}  // namespace

void RollLock::onTapDown() {
    playSound("Knob");  // 1
    if (x == -360) x = 0;  // 2: a full turn starts again from the authored face
    eng::tween::localRotate(object(), {0, static_cast<float>(x), 0}, kTurnTime);  // 3
    ++number;  // 4
    x -= 36;
    if (position >= 1 && position <= 4)
        posRoll[static_cast<std::size_t>(position)] = number;
    else
        eng::log::error("RollLock on '" + object().path() + "' has position " + std::to_string(position) +
                        ", not 1 to 4; the wheel turns but sets no digit");
    // Reset only after storing, so the wheel reads 10, not 0. From the defaults, tap 9 turns to
    // -324 and stores 10; tap 10 turns to 0 and stores 1.
    if (number == 10) number = 0;
    CheckRollPin();  // 5
}

void RollLock::CheckRollPin() {
    if (posRoll[1] == digit1 && posRoll[2] == digit2 && posRoll[3] == digit3 && posRoll[4] == digit4)
        runUnlockEffect(UnlockNumber);
}

}  // namespace game
