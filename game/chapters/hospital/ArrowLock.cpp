/*
 * Adds each arrow press to the history all the buttons share, and opens the door through its
 * handle's HandleOpen when the latest presses match the answer.
 */
#include "game/chapters/hospital/ArrowLock.h"

#include "engine/Log.h"
#include "game/audio/AudioManager.h"
#include "game/camera/HandleOpen.h"
#include "game/camera/Required.h"
#include "game/interaction/PuzzleSteps.h"

namespace game {

namespace {
// One entry per press, oldest first.
constexpr hospital::Accepts kAnswer[] = {{2}, {3}, {1}, {4}};
}  // namespace

void ArrowLock::onTapDown() {
    playSound("Digital Button 2");
    if (!hospital::pressAndTest(arrowCheck, arrowClickCount, value, kAnswer)) return;
    playSound("Normal Button");
    // The button that completes the sequence uses its own handle field to reach the door.
    eng::SceneObject* door = required(handle, *this, "ArrowLock.handle");
    if (!door) return;
    if (auto* open = door->get<HandleOpen>())
        open->Open();
    else
        eng::log::error("ArrowLock on '" + object().path() + "': its handle '" + door->path() +
                        "' has no HandleOpen; the door stays shut");
}

}  // namespace game
