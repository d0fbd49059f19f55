/*
 * Compares the shared lane positions with the answer and, on a full match, plays the solved steps
 * as a routine.
 */
#include "game/chapters/warehouse/CheckPacking.h"

#include <algorithm>

#include "engine/Tween.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/PuzzleSteps.h"
#include "game/story/Dialogue.h"

namespace game {

eng::Routine CheckPacking::CheckAnswer() {
    // Slot 0 is skipped on both sides.
    if (once != 0 || !std::equal(doneLane.begin() + 1, doneLane.end(), kAnswer.begin() + 1)) co_return;
    // Set before the first wait, so a check started during the 0.1 seconds ends at the test above.
    once = 1;
    showDialogue(43);
    for (const auto& arrow : arrows) steps::setCollider(arrow, *this, "CheckPacking.arrows", false);
    for (const auto& position : positions) steps::show(position, *this, "CheckPacking.positions", false);
    co_await eng::Wait(0.1f);
    steps::show(circleClue, *this, "CheckPacking.circleClue", true);
    if (eng::SceneObject* clue = circleClue.get()) eng::tween::localMoveAxis(*clue, 0, kClueSlideX, 2);
    playSound("Slide Mat");
}

}  // namespace game
