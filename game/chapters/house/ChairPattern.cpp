/*
 * Slides a chair between its two positions and records its place in chairPos, which all chairs
 * share. The chair whose move completes kPattern opens the door with its own references, so each
 * chair needs them set.
 */
#include "game/chapters/house/ChairPattern.h"

#include <algorithm>

#include "engine/Tween.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/PuzzleSteps.h"
#include "game/save/ScriptDataToSave.h"
#include "game/story/Dialogue.h"

namespace game {

namespace {
// Slot 0 is padding that lets chair n sit at index n; the comparison starts at 1.
constexpr std::array<int, 7> kPattern{0, 1, 2, 1, 2, 2, 1};
}  // namespace

void ChairPattern::start() { ScriptDataToSave::loadAtPuzzleStart(); }

void ChairPattern::onTapReleased() {
    if (i != 1 && i != 2) return;
    const int next = i == 1 ? 2 : 1;
    playSound("Chair Slide");
    eng::tween::localMove(object(), next == 2 ? position2 : position1, 1);
    i = next;
    if (!steps::writeSlot(chairPos, chairNo, i, *this, "ChairPattern", "chairNo",
                          "the chair moves but counts for no place"))
        return;
    // Once done is 1, chairs still slide but no longer open the door.
    if (done == 0 && std::equal(chairPos.begin() + 1, chairPos.end(), kPattern.begin() + 1)) OpenKitchenDoor();
}

void ChairPattern::OpenKitchenDoor() {
    done = 1;
    steps::show(DoorKitchenUi, *this, "ChairPattern.DoorKitchenUi", false);
    steps::show(DoorColliderObject, *this, "ChairPattern.DoorColliderObject", true);
    playSound("Door Open");
    showDialogue(9);
    steps::turn(Door, *this, "ChairPattern.Door", {0, 0, -30}, 2);
    retireDialogueTrigger(5);
}

}  // namespace game
