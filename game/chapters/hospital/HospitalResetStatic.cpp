/*
 * Zeroes the puzzle counters and values held in static members, which outlive a scene and would
 * otherwise carry over from an earlier visit.
 */
#include "game/chapters/hospital/HospitalResetStatic.h"

#include "game/chapters/hospital/ArrowLock.h"
#include "game/chapters/hospital/Cubelets.h"
#include "game/chapters/hospital/PipeCheck.h"
#include "game/locks/SquareLockButton.h"

namespace game {

void HospitalResetStatic::setUp() {
    ArrowLock::arrowClickCount = 0;
    Cubelets::cubeClickCount = 0;
    SquareLockButton::pos1value = SquareLockButton::pos2value = SquareLockButton::pos3value =
        SquareLockButton::pos4value = 0;
    PipeCheck::done = 0;
}

}  // namespace game
