/*
 * Turns a stove knob when tapped and compares all four with the answer. The knob's own value
 * drives its angle, while the class-wide knobValue lets the tapped knob see the others' settings.
 * The tap that completes the answer runs OpenCupboard, and done keeps later taps from running it
 * again.
 */
#include "game/chapters/house/KnobCheck.h"

#include <algorithm>

#include "engine/Tween.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/PuzzleSteps.h"
#include "game/save/ScriptDataToSave.h"
#include "game/story/Dialogue.h"

namespace game {

namespace {
constexpr std::array<int, 5> kSettings{0, 2, 4, 1, 3};
}  // namespace

void KnobCheck::start() { ScriptDataToSave::loadAtPuzzleStart(); }

void KnobCheck::onTapDown() {
    playSound("Knob");
    if (value < 1 || value > 4) return;
    // Setting 4 wraps round: 4 % 4 + 1 is 1, while 1 % 4 + 1 is 2.
    value = value % 4 + 1;
    // Setting s points the knob (s - 1) quarter turns round from setting 1.
    eng::tween::localRotate(object(), {kTilt, 0, 90.0f * static_cast<float>(value - 1)}, 1);
    if (!steps::writeSlot(knobValue, knobNumber, value, *this, "KnobCheck", "knobNumber",
                          "the knob turns but sets no place"))
        return;
    if (done == 0 && std::equal(knobValue.begin() + 1, knobValue.end(), kSettings.begin() + 1)) OpenCupboard();
}

void KnobCheck::OpenCupboard() {
    done = 1;
    playSound("Cupboard Open");
    steps::show(hammer, *this, "KnobCheck.hammer", true);
    steps::turn(leftSide, *this, "KnobCheck.leftSide", {0, 0, 120}, 1);
    steps::turn(rightSide, *this, "KnobCheck.rightSide", {0, 0, -120}, 1);
    showDialogue(47);
}

}  // namespace game
