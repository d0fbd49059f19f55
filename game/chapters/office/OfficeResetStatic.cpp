/*
 * Clears puzzle values that are static members and so outlive the scene objects that use them.
 */
#include "game/chapters/office/OfficeResetStatic.h"

#include "game/chapters/office/ClockTime.h"
#include "game/chapters/office/PictureRotateCheck.h"
#include "game/chapters/office/PictureRotationArrow.h"
#include "game/chapters/office/WashroomCheck.h"
#include "game/locks/SquareLockButton.h"

namespace game {

void OfficeResetStatic::start() {
    ClockTime::time.fill(0);
    PictureRotateCheck::roundPosition.fill(0);
    // The selection starts at 1, not 0: the arrows refuse to move from a value outside 1 to 10.
    PictureRotationArrow::pictureValue = 1;
    // 3 is the straight state, the same fill WashroomCheck::start makes, so either may run first.
    WashroomCheck::WashDoor.fill(3);
    SquareLockButton::pos1value = SquareLockButton::pos2value = SquareLockButton::pos3value =
        SquareLockButton::pos4value = 0;
}

}  // namespace game
