#pragma once
// One of the four rolling number wheels of a roll lock. Each tap turns the wheel
// one face on (ten faces, 36 degrees apart, reading 1 to 10); when all four
// wheels read the code the lock's unlock effect runs, again on every such turn.
#include <array>

#include "engine/Behaviour.h"
#include "engine/ClassValues.h"
#include "engine/Fields.h"

namespace game {

class RollLock : public eng::Behaviour {
public:
    // What wheel k shows, at k (1 to 4); element 0 is unused. The Warehouse start sets them back to 1.
    static inline std::array<int, 5> posRoll{0, 1, 1, 1, 1};
    EQ_CLASS_VALUES(RollLock, posRoll)

    int position = 0;  // which digit of the code this wheel sets, 1 to 4
    int number = 1;    // the wheel's count
    int x = -36;       // the next angle to turn to, in degrees
    int digit1 = 0, digit2 = 0, digit3 = 0, digit4 = 0;  // the code, 1 to 10 each
    int UnlockNumber = 0;
    EQ_FIELDS(RollLock, position, number, x, digit1, digit2, digit3, digit4, UnlockNumber)

    void onTapDown() override;

    void CheckRollPin();
};

}  // namespace game
