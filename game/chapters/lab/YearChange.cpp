#include "game/chapters/lab/YearChange.h"

#include "game/audio/AudioManager.h"
#include "game/interaction/PuzzleSteps.h"
#include "game/chapters/lab/TimePortal.h"

namespace game {

void YearChange::onTapDown() {
    playSound("Knob");
    const int shown = x;
    x = shown == 9 ? 0 : shown + 1;
    // Digit d + 1 stands d steps round from digit 1.
    steps::turn(numberObject, *this, "YearChange.numberObject", {0, static_cast<float>(y * shown), 0}, 1);
    TimePortal::yearNumber = x;
}

}  // namespace game
