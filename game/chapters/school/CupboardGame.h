#pragma once
// One numbered locker door of the hallway's locker wall. Opening lockers 20, 7,
// 42, 31, 11 and 37 in that order keeps them open and gives the wall's reward;
// a tap off that order closes every answer locker and the one tapped.
//
// The tap writes its slot of the history and moves the counter on at once, so
// taps closer together than a check's 0.2 s each keep their own slot; each
// check reads the history up to its own slot and keeps its own in-order flag.
#include <array>

#include "engine/Behaviour.h"
#include "engine/ClassValues.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"

namespace game {

class CupboardGame : public eng::Behaviour {
public:
    static constexpr int kHistorySize = 100;
    static constexpr int kFirstSlot = 5;      // slots 0..4 are never written, so they never match
    static constexpr int kFallBackFrom = 98;  // the counter falls back from here to kFirstSlot
    static constexpr std::array<int, 6> kAnswer{20, 7, 42, 31, 11, 37};

    static inline std::array<int, kHistorySize> cupboardTouched{};  // locker numbers in tap order
    static inline int cupTouchCount = kFirstSlot;  // the slot the next tap writes
    static inline int isINLoop = 0;                // the latest check found the history in the answer's order
    EQ_CLASS_VALUES(CupboardGame, cupboardTouched, cupTouchCount, isINLoop)

    int CupboardNumber = 0;  // the number written on this locker
    eng::Ref<eng::SceneObject> Cup07, Cup11, Cup20, Cup31, Cup37, Cup42;  // the six answer lockers' doors
    EQ_FIELDS(CupboardGame, CupboardNumber, Cup07, Cup11, Cup20, Cup31, Cup37, Cup42)

    void onTapDown() override;

    // How many of the answer's first lockers the history ends with, at slot c
    // (0 when it ends with none of its prefixes). At most one prefix can match:
    // they end on different numbers.
    static int answerPrefixEndingAt(int c);

private:
    eng::Routine CheckOrder(int slot);
    // The answer's first `count` lockers' doors, newest first.
    void turnAnswerDoors(int count, float zAngle);
};

}  // namespace game
