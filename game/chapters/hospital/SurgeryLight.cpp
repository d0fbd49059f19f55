/*
 * Switches the lamp and the two hidden collections in opposite directions on each tap, keeping the
 * lamp's state in on.
 */
#include "game/chapters/hospital/SurgeryLight.h"

#include "game/audio/AudioManager.h"
#include "game/interaction/PuzzleSteps.h"

namespace game {

void SurgeryLight::onTapDown() {
    playSound("Light Button");
    // Other values change nothing, though the click has already sounded.
    if (on != 0 && on != 1) return;
    const bool dark = on == 1;
    steps::show(pointLight, *this, "SurgeryLight.pointLight", !dark);
    steps::show(objectsCollection1, *this, "SurgeryLight.objectsCollection1", dark);
    steps::show(objectsCollection2, *this, "SurgeryLight.objectsCollection2", dark);
    on = dark ? 0 : 1;
}

}  // namespace game
