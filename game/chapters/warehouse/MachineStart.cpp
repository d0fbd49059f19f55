/*
 * Runs the stamp's strikes as a timed routine, then uncovers the clue.
 */
#include "game/chapters/warehouse/MachineStart.h"

#include "engine/Tween.h"
#include "game/audio/AudioManager.h"
#include "game/camera/Required.h"
#include "game/interaction/PuzzleSteps.h"
#include "game/story/Dialogue.h"

namespace game {

eng::Routine MachineStart::Stamp() {
    // Switched off first, so that another tap cannot start a second run over this one.
    steps::setOwnCollider(object(), false);
    // Each strike takes one second, half down and half up, so the clue comes out after 7.5
    // seconds.
    for (int strike = 0; strike < kStrikes; ++strike) {
        if (eng::SceneObject* stamp = required(tip, *this, "MachineStart.tip"))
            eng::tween::localMoveAxis(*stamp, 2, kDownZ, 0.5f);
        playSound("Hammer");
        co_await eng::Wait(0.5f);
        // The reference is read again after the wait instead of keeping a pointer across it.
        if (eng::SceneObject* stamp = tip.get()) eng::tween::localMoveAxis(*stamp, 2, kUpZ, 0.5f);
        co_await eng::Wait(0.5f);
    }
    co_await eng::Wait(0.5f);
    steps::show(HexagonBig, *this, "MachineStart.HexagonBig", false);
    steps::setCollider(ClueObject, *this, "MachineStart.ClueObject", true);
    showDialogue(29);
}

}  // namespace game
