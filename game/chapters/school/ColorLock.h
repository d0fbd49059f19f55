#pragma once
// One numbered colour button of the colour lock. Pressing 1, 5, 7, 3, 6, 9 in a
// row, whatever came before, opens the lock's door.
#include <array>

#include "engine/Behaviour.h"
#include "engine/ClassValues.h"
#include "engine/Fields.h"

namespace game {

class ColorLock : public eng::Behaviour {
public:
    static constexpr int kHistorySize = 100;
    static constexpr int kFallBackFrom = 98;  // the counter falls back from here...
    static constexpr int kFallBackTo = 5;     // ...to here; slots 0..4 keep the first presses
    static constexpr std::array<int, 6> kCode{1, 5, 7, 3, 6, 9};

    static inline std::array<int, kHistorySize> colorPattern{};  // press history
    static inline int colorCount = 0;                             // the slot the next press writes
    EQ_CLASS_VALUES(ColorLock, colorPattern, colorCount)

    int colorNumber = 0;  // this button's number
    EQ_FIELDS(ColorLock, colorNumber)

    void onTapDown() override;

    // Whether the presses up to slot c end with the code.
    static bool codeEndsAt(int c);
};

}  // namespace game
