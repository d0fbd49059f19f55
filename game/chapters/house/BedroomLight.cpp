/*
 * Switches the light and the arrows in opposite directions on each release.
 */
#include "game/chapters/house/BedroomLight.h"

#include "game/audio/AudioManager.h"
#include "game/interaction/PuzzleSteps.h"

namespace game {

void BedroomLight::onTapReleased() {
    playSound("Light Button");
    // The scene can set i; a value other than 1 or 2 gives the click but leaves the light and
    // arrows as they are.
    if (i != 1 && i != 2) return;
    const bool dark = i == 1;
    steps::show(lightObject, *this, "BedroomLight.lightObject", !dark);
    steps::show(arrow1, *this, "BedroomLight.arrow1", dark);
    steps::show(arrow2, *this, "BedroomLight.arrow2", dark);
    steps::show(arrow3, *this, "BedroomLight.arrow3", dark);
    steps::show(arrow4, *this, "BedroomLight.arrow4", dark);
    i = dark ? 2 : 1;
}

}  // namespace game
