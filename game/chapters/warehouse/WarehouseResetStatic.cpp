/*
 * Writes starting values straight into other classes' static members, so one start() resets them
 * for all the objects that share them.
 */
#include "game/chapters/warehouse/WarehouseResetStatic.h"

#include <algorithm>

#include "game/chapters/warehouse/CheckPacking.h"
#include "game/chapters/warehouse/DragDrop.h"
#include "game/chapters/warehouse/PhoneDial1.h"
#include "game/chapters/warehouse/PhoneDial2.h"
#include "game/chapters/warehouse/ShipAudio.h"
#include "game/inventory/SolutionItem.h"
#include "game/locks/RollLock.h"
#include "game/locks/SquareLockButton.h"

namespace game {

void WarehouseResetStatic::start() {
    CheckPacking::doneLane.fill(0);
    std::fill(DragDrop::wireSquarePos.begin(), DragDrop::wireSquarePos.begin() + 9, 0);  // slots 9..11 are never used
    DragDrop::selectedPiece = 0;
    // A zero count also shuts out old digits: the number test needs a count above 2, so three new
    // digits overwrite slots 0 to 2 first.
    PhoneDial1::phoneCount = 0;
    PhoneDial2::phoneCount = 0;
    ShipAudio::i.fill(1);
    SolutionItem::piecesCount = 0;
    // Slot 0 is skipped and keeps its value.
    std::fill(RollLock::posRoll.begin() + 1, RollLock::posRoll.end(), 1);
    SquareLockButton::pos1value = SquareLockButton::pos2value = SquareLockButton::pos3value =
        SquareLockButton::pos4value = 0;
}

}  // namespace game
