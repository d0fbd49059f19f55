/*
 * Steps a pipe piece to its next orientation on each tap, stores that in PipeCheck::pipeArray and
 * asks the registered PipeCheck to test the grid. The store must come before check(), which reads
 * the array and not the pieces.
 */
#include "game/chapters/hospital/Pipe.h"

#include "engine/Log.h"
#include "engine/Tween.h"
#include "game/audio/AudioManager.h"
#include "game/chapters/hospital/PipeCheck.h"
#include "game/interaction/PuzzleSteps.h"

namespace game {

void Pipe::onTapDown() {
    playSound("Normal Button");
    if (Position < 1 || Position > 4) return;
    // Orientation 3 becomes 4, and 4 wraps to 1, since 4 % 4 + 1 = 1.
    Position = Position % 4 + 1;
    // Orientation p stands (p - 1) quarter turns from the authored one; 1 is the full turn.
    const float angle = 90.0f * static_cast<float>(Position == 1 ? 4 : Position - 1);
    eng::tween::localRotate(object(), {angle, 0, 0}, kTurnTime);
    if (!steps::writeSlot(PipeCheck::pipeArray, pipeNumber, Position, *this, "Pipe", "pipeNumber",
                          "the piece turns but the grid does not see it"))
        return;
    if (PipeCheck* grid = PipeCheck::pipeCheckInstance.get())
        grid->check();
    else
        eng::log::error("Pipe on '" + object().path() + "': no PipeCheck is set up in this scene; the grid is not checked");
}

}  // namespace game
