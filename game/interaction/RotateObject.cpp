/*
 * Plays a sound on each tap and turns the object to whichever of two orientations the state i says
 * it is not at.
 */
#include "game/interaction/RotateObject.h"

#include "engine/SceneObject.h"
#include "engine/Tween.h"
#include "game/audio/AudioManager.h"

namespace game {

void RotateObject::describeRules(eng::Rules<RotateObject>& rules) {
    rules.nameIn("sound", AudioManager::soundNames(), [](const RotateObject& self) { return self.sound; });
}

void RotateObject::onTapDown() {
    playSound(sound);
    // i changes as the turn starts, not when it ends.
    if (i == 1) {
        eng::tween::localRotate(object(), oldRotation, kTurnTime);
        i = 0;
    } else if (i == 0) {
        eng::tween::localRotate(object(), newRotation, kTurnTime);
        i = 1;
    }
}

}  // namespace game
