/*
 * Records each tapped colour in a shared pattern and opens the lock when the latest entries spell
 * the code.
 */
#include "game/chapters/school/ColorLock.h"

#include "game/audio/AudioManager.h"
#include "game/chapters/school/OpenColorLock.h"

namespace game {

bool ColorLock::codeEndsAt(int c) {
    const int n = static_cast<int>(kCode.size());
    // Too few entries so far; going on would read before slot 0.
    if (c < n - 1) return false;
    // Compares backwards from the newest entry: with a three-entry code and c = 4, slots 4, 3, 2
    // meet code entries 2, 1, 0.
    for (int k = 0; k < n; ++k)
        if (colorPattern[static_cast<std::size_t>(c - k)] != kCode[static_cast<std::size_t>(n - 1 - k)]) return false;
    return true;
}

void ColorLock::onTapDown() {
    playSound("Digital Button 2");
    colorPattern[static_cast<std::size_t>(colorCount)] = colorNumber;
    if (codeEndsAt(colorCount))
        if (auto* lock = OpenColorLock::openColorLockInstance.get()) lock->OpenLock();
    if (++colorCount == kFallBackFrom) colorCount = kFallBackTo;
}

}  // namespace game
