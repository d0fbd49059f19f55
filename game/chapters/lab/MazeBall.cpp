/*
 * Runs the maze's ending as a timed routine: the prompt and the ball disappear at once, and after
 * 1.5 seconds the door turns, its tap target appears and the dialogue moves on.
 */
#include "game/chapters/lab/MazeBall.h"

#include "engine/Renderer.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/PuzzleSteps.h"
#include "game/story/Dialogue.h"

namespace game {

void MazeBall::onTriggerEnter(eng::Collider& other) {
    // The match is by exact object name, so renaming that object in the scene leaves the door
    // shut.
    if (other.object().name() == "End Collider") startSceneRoutine(ReachedEnd());
}

eng::Routine MazeBall::ReachedEnd() {
    steps::show(CanteenDoorUi, *this, "MazeBall.CanteenDoorUi", false);
    playSound("Air Whoosh");
    if (auto* mesh = object().get<eng::Renderer>()) mesh->enabled = false;
    co_await eng::Wait(1.5f);
    playSound("Door Open");
    steps::turn(CanteenDoor, *this, "MazeBall.CanteenDoor", {0, 0, -30}, 2);
    steps::show(CanteenDoorCollider, *this, "MazeBall.CanteenDoorCollider", true);
    showDialogue(9);
    retireDialogueTrigger(4);
}

}  // namespace game
