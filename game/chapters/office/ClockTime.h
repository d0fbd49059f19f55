#pragma once
// The clock wall's answer: the five clocks at 7:00 AM, 8:30 PM, 1:30 AM,
// 3:00 PM and 1:15 PM open the door to the second hallway. Registered as
// clockTimeInstance; a second one warns and is ignored.
#include <array>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/ClassValues.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/RegisteredInstance.h"
#include "engine/SceneObject.h"
#include "engine/SceneRules.h"

namespace game {

class ClockTime : public eng::Behaviour {
public:
    static inline eng::RegisteredInstance<ClockTime> clockTimeInstance{
        "ClockTime", "More than one instance of clockTimeInstance found!"};
    // Each clock's hour count just before its quarter count, clock 1 in slots 1 and 2; slot 0 is never read.
    static inline std::array<int, 11> time{};
    EQ_CLASS_VALUES(ClockTime, time)

    static constexpr std::size_t kClocks = 5;

    eng::Ref<eng::SceneObject> Hallway2Door;  // the door leaf to the second hallway
    eng::Ref<eng::SceneObject> DoorCollider;  // its walk-through, shown when solved
    std::vector<eng::Ref<eng::SceneObject>> clock = std::vector<eng::Ref<eng::SceneObject>>(kClocks);
    EQ_FIELDS(ClockTime, Hallway2Door, DoorCollider, clock)
    static void describeRules(eng::Rules<ClockTime>& rules);

    void setUp() override { clockTimeInstance.claim(*this); }

    // Opens the door once every slot holds the answer.
    void CheckTime();
};

}  // namespace game
