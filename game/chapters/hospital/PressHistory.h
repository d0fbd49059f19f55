#pragma once
// The press histories of the arrow lock and the puzzle cube: each press is
// written after the newest, and the newest presses are tested, in order,
// against the answer. The history never runs past its end: at the fall-back
// the newest presses move to its front, so an answer pressed across the
// fall-back still ends the history.
#include <array>
#include <span>

namespace game::hospital {

inline constexpr int kHistorySize = 100;
inline constexpr int kFallBackFrom = 98;  // slot 0 is never written; the counter falls back before 100

using History = std::array<int, kHistorySize>;

// The presses an answer accepts at one place: one value, or either of two.
struct Accepts {
    int value = 0;
    int alternative = 0;  // 0: none
    bool operator()(int pressed) const { return pressed == value || (alternative != 0 && pressed == alternative); }
};

// Writes the press and says whether the history now ends with the answer,
// oldest press first. The answer is tested before the fall-back, which then
// keeps its newest answer-length-less-one presses.
bool pressAndTest(History& slots, int& count, int pressed, std::span<const Accepts> answer);

}  // namespace game::hospital
