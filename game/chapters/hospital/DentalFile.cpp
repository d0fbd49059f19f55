/*
 * Toggles the cover sheet: i starts at 0, so the first tap hides it and the second shows it.
 */
#include "game/chapters/hospital/DentalFile.h"

#include "game/audio/AudioManager.h"
#include "game/interaction/PuzzleSteps.h"

namespace game {

void DentalFile::onTapDown() {
    playSound("Light Button");
    if (i != 0 && i != 1) return;
    steps::show(object1, *this, "DentalFile.object1", i == 1);
    i = 1 - i;
}

}  // namespace game
