/*
 * Keeps a press history in slots and a counter owned by the caller, and tests its tail against an
 * answer.
 */
#include "game/chapters/hospital/PressHistory.h"

#include <algorithm>

namespace game::hospital {

bool pressAndTest(History& slots, int& count, int pressed, std::span<const Accepts> answer) {
    if (count < 0 || count >= kFallBackFrom) count = 0;  // a counter set from outside starts a fresh history
    ++count;
    slots[static_cast<std::size_t>(count)] = pressed;

    const int n = static_cast<int>(answer.size());
    bool solved = count >= n;
    // Compares backwards from the newest press and stops at the first mismatch.
    for (int k = 0; solved && k < n; ++k)
        solved = answer[static_cast<std::size_t>(n - 1 - k)](slots[static_cast<std::size_t>(count - k)]);

    if (count == kFallBackFrom) {
        // For an answer of 4, slots 96 to 98 move to 1 to 3 and the next press lands in slot 4.
        const int keep = std::max(n - 1, 0);
        std::copy(slots.begin() + (kFallBackFrom - keep + 1), slots.begin() + kFallBackFrom + 1, slots.begin() + 1);
        count = keep;
    }
    return solved;
}

}  // namespace game::hospital
