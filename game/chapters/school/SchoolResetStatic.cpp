/*
 * Writes starting values straight into the static members of the school's puzzle classes, in one
 * pass when the behaviour starts.
 */
#include "game/chapters/school/SchoolResetStatic.h"

#include <algorithm>

#include "game/chapters/school/ColorLock.h"
#include "game/chapters/school/CupboardGame.h"
#include "game/chapters/school/LightJoin.h"
#include "game/chapters/school/LockerObjects.h"
#include "game/chapters/school/MorseCode.h"
#include "game/chapters/school/PencilArrow.h"
#include "game/chapters/school/PencilRotate.h"
#include "game/chapters/school/SpotLightClick.h"
#include "game/inventory/SolutionItem.h"

namespace game {

void SchoolResetStatic::start() {
    ColorLock::colorCount = 0;
    LockerObjects::done = 0;
    // Unlike the counters around it, this one starts at the first slot's number.
    CupboardGame::cupTouchCount = CupboardGame::kFirstSlot;
    CupboardGame::isINLoop = 0;
    // The fill starts one past begin(), so slot 0 keeps its value and the container must not be
    // empty.
    std::fill(LightJoin::lightJoinValues.begin() + 1, LightJoin::lightJoinValues.end(), 0);
    MorseCode::i = 0;
    PencilArrow::pencilPart = 1;
    std::fill(PencilRotate::rotationValues.begin() + 1, PencilRotate::rotationValues.end(), 0);
    SpotLightClick::clearFlags();
    SolutionItem::booksCount = 0;
}

}  // namespace game
