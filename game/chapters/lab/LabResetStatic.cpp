/*
 * Writes starting values into static members of the Lab's puzzle classes and the square lock,
 * which outlive the scene's objects and would otherwise keep the last visit's state.
 */
#include "game/chapters/lab/LabResetStatic.h"

#include <algorithm>

#include "game/chapters/lab/BlockArrowClick.h"
#include "game/chapters/lab/CloneClickStart.h"
#include "game/chapters/lab/DragPuzzleCube.h"
#include "game/chapters/lab/SymbolLock.h"
#include "game/chapters/lab/TimePortal.h"
#include "game/locks/SquareLockButton.h"

namespace game {

void LabResetStatic::start() {
    BlockArrowClick::once = 0;
    std::fill(CloneClickStart::Base.begin() + 1, CloneClickStart::Base.end(), 0);
    DragPuzzleCube::GameobjectANDPos = 0;
    DragPuzzleCube::GameobjectMinusPos = 0;
    // 1 is also the setting a new dial's own x starts at, so pos and the dials agree.
    std::fill(SymbolLock::pos.begin() + 1, SymbolLock::pos.end(), 1);
    TimePortal::yearNumber = 1;
    SquareLockButton::pos1value = SquareLockButton::pos2value = SquareLockButton::pos3value =
        SquareLockButton::pos4value = 0;
}

}  // namespace game
