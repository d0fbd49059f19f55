/*
 * Steps four digit pictures by button press and tests for the solved state on each update. Each
 * press handler passes its own image, counter, code digit and flag to the shared loadImage, which
 * sets the flag anew; update swaps the lock for its solved picture when the four flags are true
 * together.
 */
#include "game/locks/LoadUIPin.h"

#include "engine/Log.h"
#include "game/camera/Required.h"

namespace game {

void LoadUIPin::update() {
    if (!(firstDigit && secondDigit && thirdDigit && fourthDigit)) return;
    // Clearing one flag is enough to make the test above fail, so the swap isn't repeated on the
    // next update.
    firstDigit = false;
    object().setActive(false);
    if (puzzleImage) puzzleImage->setActive(true);
    else reportUnset(*this, "LoadUIPin.puzzleImage");
}

void LoadUIPin::LoadImage1() { loadImage(uiObjectNumber1, "uiObjectNumber1", i, pinDigit1, firstDigit); }
void LoadUIPin::LoadImage2() { loadImage(uiObjectNumber2, "uiObjectNumber2", j, pinDigit2, secondDigit); }
void LoadUIPin::LoadImage3() { loadImage(uiObjectNumber3, "uiObjectNumber3", k, pinDigit3, thirdDigit); }
void LoadUIPin::LoadImage4() { loadImage(uiObjectNumber4, "uiObjectNumber4", l, pinDigit4, fourthDigit); }

void LoadUIPin::loadImage(eng::Ref<eng::Image>& image, const char* field, int& next, int code, bool& showsCode) {
    const std::string where = "LoadUIPin on '" + object().path() + "'";
    if (!pinSprites || next < 0 || next >= static_cast<int>(pinSprites->arraySprite.size()))
        eng::log::error(where + " has no digit picture " + std::to_string(next));
    else if (!image)
        eng::log::error(where + " has no " + field + " to show digit " + std::to_string(next) + " on");
    else
        image->picture = m = pinSprites->arraySprite[static_cast<std::size_t>(next)];
    // The comparison must come before the step, while next is still this press's digit: with next
    // 9 and code 9 the flag becomes true, then next wraps to 0.
    showsCode = next == code;
    next = next >= 9 ? 0 : next + 1;
}

}  // namespace game
