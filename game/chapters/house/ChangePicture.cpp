/*
 * Shows one picture and hides the other on each tap, with i naming the visible one.
 */
#include "game/chapters/house/ChangePicture.h"

#include "game/audio/AudioManager.h"
#include "game/interaction/PuzzleSteps.h"

namespace game {

void ChangePicture::onTapDown() {
    playSound("Light Button");
    // Any other value leaves both pictures unchanged.
    if (i != 1 && i != 2) return;
    const bool second = i == 1;
    steps::show(picture1, *this, "ChangePicture.picture1", !second);
    steps::show(picture2, *this, "ChangePicture.picture2", second);
    i = second ? 2 : 1;
}

}  // namespace game
