/*
 * Swings the panel between 0 and 110 degrees and switches the grid objects to match. setUp() takes
 * the starting state from the grid, and Swing() branches on i and writes the opposite value at its
 * end.
 */
#include "game/chapters/hospital/OpenPipePanel.h"

#include "engine/Tween.h"
#include "game/audio/AudioManager.h"
#include "game/camera/Required.h"
#include "game/interaction/PuzzleSteps.h"

namespace game {

void OpenPipePanel::setUp() {
    const eng::SceneObject* grid = required(pipes, *this, "OpenPipePanel.pipes");
    // A missing grid counts as shut, so i becomes 0.
    i = grid && grid->activeSelf() ? 1 : 0;
}

// A scene routine: a panel left mid-swing still ends in the state it shows.
void OpenPipePanel::onTapDown() { startSceneRoutine(Swing()); }

eng::Routine OpenPipePanel::Swing() {
    if (i == 0) {
        playSound("Metal Open");
        eng::tween::localRotate(object(), {0, 0, 110}, kSwingTime);
        // The grid appears before the wait, so it can be seen while the cover is still moving.
        steps::show(pipes, *this, "OpenPipePanel.pipes", true);
        co_await eng::Wait(kSwingTime);
        steps::show(pipeFocus, *this, "OpenPipePanel.pipeFocus", true);
        i = 1;
    } else if (i == 1) {
        playSound("Metal Close");
        eng::tween::localRotate(object(), {0, 0, 0}, kSwingTime);
        co_await eng::Wait(kSwingTime);
        steps::show(pipeFocus, *this, "OpenPipePanel.pipeFocus", false);
        // Hidden only after the wait, when the cover has finished closing over it.
        steps::show(pipes, *this, "OpenPipePanel.pipes", false);
        i = 0;
    }
}

}  // namespace game
