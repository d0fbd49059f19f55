/*
 * Flips the room between light and dark on a tap, with i holding the state that the next tap
 * starts from.
 */
#include "game/chapters/warehouse/WeighingLight.h"

#include "game/audio/AudioManager.h"
#include "game/camera/Required.h"
#include "game/interaction/PuzzleSteps.h"

namespace game {

void WeighingLight::onTapDown() {
    playSound("Light Button");
    // Any other i changes nothing, though the button sound has already played.
    if (i != 0 && i != 1) return;
    const bool dark = i == 0;
    // With no light set, the marks and i still switch.
    if (eng::Light* light = required(pointLight, *this, "WeighingLight.pointLight")) light->object().setActive(!dark);
    steps::show(object1, *this, "WeighingLight.object1", dark);
    steps::show(object2, *this, "WeighingLight.object2", dark);
    steps::show(object3, *this, "WeighingLight.object3", dark);
    steps::show(object4, *this, "WeighingLight.object4", dark);
    i = dark ? 1 : 0;
}

}  // namespace game
