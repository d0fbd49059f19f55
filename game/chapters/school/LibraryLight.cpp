/*
 * Toggles the room between lit and dark, with x as the state kept from tap to tap.
 */
#include "game/chapters/school/LibraryLight.h"

#include <string>

#include "game/audio/AudioManager.h"
#include "game/camera/Required.h"
#include "game/interaction/PuzzleSteps.h"

namespace game {

void LibraryLight::onTapDown() {
    playSound("Light Button");
    if (x != 0 && x != 1) return;
    // The state this tap brings, not the present one: x 0 means lit now, so the marks show, the
    // light goes off and x becomes 1.
    const bool dark = x == 0;
    const eng::Ref<eng::SceneObject>* marks[] = {&no1, &no2, &no3, &no4, &no5, &no6, &no7};
    for (int k = 0; k < 7; ++k) steps::show(*marks[k], *this, "LibraryLight.no" + std::to_string(k + 1), dark);
    if (eng::Light* light = required(pointLight, *this, "LibraryLight.pointLight")) light->enabled = !dark;
    x = dark ? 1 : 0;
}

}  // namespace game
