/*
 * Advances one dial per tap, records its setting in the shared pos array and compares all four
 * places with the answer. Each dial keeps its own setting in x and writes only its own place in
 * pos, so whichever dial is set last completes the combination and starts the unlock effect.
 */
#include "game/chapters/lab/SymbolLock.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/PuzzleSteps.h"
#include "game/locks/Unlock.h"

namespace game {

void SymbolLock::describeRules(eng::Rules<SymbolLock>& rules) {
    rules.required("clickObject", &SymbolLock::clickObject, "set it to the dial that turns");
    rules.check([](const SymbolLock& self, const eng::RuleScene&, eng::RuleProblems& out) {
        if (self.digit < 1 || self.digit > 4)
            out.push_back(self.object().path() + ": SymbolLock.digit: " + std::to_string(self.digit) +
                          " is not a dial 1 to 4");
    });
}

void SymbolLock::onTapDown() {
    playSound("Knob");
    if (x < 1 || x > 4) return;
    // Settings 1 to 3 go up by one and 4 returns to 1, as 4 % 4 + 1 = 1.
    x = x % 4 + 1;
    // Setting s faces (s - 1) quarter turns round from setting 1.
    steps::turn(clickObject, *this, "SymbolLock.clickObject", {0, 90.0f * static_cast<float>(x - 1), 0}, 1);
    if (digit < 1 || digit > 4) {
        eng::log::error("SymbolLock on '" + object().path() + "' has digit " + std::to_string(digit) +
                        ", not 1 to 4; the dial turns but sets no place");
        return;
    }
    pos[static_cast<std::size_t>(digit)] = x;
    if (std::equal(pos.begin() + 1, pos.end(), kAnswer.begin() + 1)) runUnlockEffect(UnlockNumber);
}

}  // namespace game
