/*
 * Cycles the static selection that PencilRotate reads and shows the one matching marker.
 */
#include "game/chapters/school/PencilArrow.h"

#include "game/audio/AudioManager.h"
#include "game/interaction/PuzzleSteps.h"

namespace game {

void PencilArrow::onTapDown() {
    playSound("Knob");
    if (pencilPart < 1 || pencilPart > 3) return;
    // 1 gives 2, 2 gives 3, and 3 % 3 + 1 gives 1.
    pencilPart = pencilPart % 3 + 1;
    steps::show(arrow1, *this, "PencilArrow.arrow1", pencilPart == 1);
    steps::show(arrow2, *this, "PencilArrow.arrow2", pencilPart == 2);
    steps::show(arrow3, *this, "PencilArrow.arrow3", pencilPart == 3);
}

}  // namespace game
