/*
 * Claims the shared instance if none exists yet, then hides the original and shows the copy when
 * the drop calls startFromDrop().
 */
#include "game/chapters/house/CassetteChange.h"

#include "game/interaction/PuzzleSteps.h"

namespace game {

void CassetteChange::setUp() {
    if (!cassetteChangeInstance.exists()) cassetteChangeInstance.claim(*this);
}

void CassetteChange::hide() {
    steps::show(original, *this, "CassetteChange.original", false);
    steps::show(dublicate, *this, "CassetteChange.dublicate", true);
}

}  // namespace game
