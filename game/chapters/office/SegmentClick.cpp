/*
 * Flips a segment between dark and lit, keeping its renderer in step with x.
 */
#include "game/chapters/office/SegmentClick.h"

#include "engine/Renderer.h"
#include "game/audio/AudioManager.h"

namespace game {

void SegmentClick::onTapDown() {
    playSound("Digital Button 2");
    if (x != 0 && x != 1) return;
    // Turns 0 into 1 and 1 into 0.
    x = 1 - x;
    if (auto* segment = object().get<eng::Renderer>()) segment->enabled = x == 1;
}

}  // namespace game
