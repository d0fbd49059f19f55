#pragma once
// What the four packing lanes share. A lane is seven stacked positions with
// two boxes; the player selects a box by tapping it and moves it one position
// with the lane's up and down arrows. Each lane is a thin box class and a thin
// arrow class over these templates, so every lane keeps its own class-wide
// state under its own names ("Pack2.boxPositions2", "PackArrow2.BoxPositionFilled2").
//
// A box class (Self) provides:
//   static constexpr LaneBoxNames kNames;   the names of its class-wide values
// An arrow class (Self) provides:
//   using Box = ...;                        its lane's box class
//   static constexpr LaneArrowNames kNames;
//   static constexpr LaneMove kMove;        the axis, step and answer slots of its lane
// Box and arrow name each other (Arrow, Box); PackingLane.cpp instantiates
// the four lanes.
#include <array>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/ClassValues.h"
#include "engine/Collider.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "game/chapters/warehouse/CheckPacking.h"

namespace game {

struct LaneBoxNames {
    std::string_view boxPosition, up, down, upPosition, downPosition, box1Pos, box2Pos;
};
struct LaneArrowNames {
    std::string_view currentBoxObject, BoxPositionFilled;
};
struct LaneMove {
    int axis;      // the local axis the boxes move along: 0 x, 1 y
    float upStep;  // how far the up arrow moves a box along it; the down arrow the opposite
    int box1Slot;  // the slot of doneLane for the lane's first box; its second box takes the next
};

// "Pos1" .. "Pos7" give 1 .. 7; any other name 0.
int lanePositionOf(std::string_view triggerName);

template <typename Self>
class PackingLaneBox : public eng::Behaviour {
public:
    static constexpr int kPositions = 7;

    // The selected box's position, its moves, and where the lane's two boxes stand.
    static inline int boxPosition = 0, up = 0, down = 0, upPosition = 0, downPosition = 0;
    static inline int box1Pos = 0, box2Pos = 0;
    using ClassValuesOwner = Self;
    static void describeClassValues(eng::ClassValues& values) {
        const std::string prefix = std::string(Self::kClassName) + ".";
        const LaneBoxNames& n = Self::kNames;
        values.add(prefix + std::string(n.boxPosition), &boxPosition);
        values.add(prefix + std::string(n.up), &up);
        values.add(prefix + std::string(n.down), &down);
        values.add(prefix + std::string(n.upPosition), &upPosition);
        values.add(prefix + std::string(n.downPosition), &downPosition);
        values.add(prefix + std::string(n.box1Pos), &box1Pos);
        values.add(prefix + std::string(n.box2Pos), &box2Pos);
    }

    int box1 = 0, box2 = 0;  // 1 on the lane's first box or on its second
    EQ_FIELDS(PackingLaneBox, box1, box2)

    // Where this box stands, by the last trigger it met; 0 before any.
    int ownPosition() const { return box1 == 1 ? box1Pos : box2 == 1 ? box2Pos : 0; }

    // The moves from a position; a position outside the lane leaves them.
    static void deriveMoves(int position) {
        if (position < 1 || position > kPositions) return;
        up = position < kPositions ? 1 : 0;
        down = position > 1 ? 1 : 0;
        upPosition = position < kPositions ? position + 1 : 0;
        downPosition = position > 1 ? position - 1 : 0;
    }

    void onTapDown() override;
    void onTriggerEnter(eng::Collider& other) override;
};

template <typename Self>
class PackingLaneArrow : public eng::Behaviour {
public:
    // The lane's selected box, and which of its positions hold a box (slot 0 unused).
    static inline eng::Ref<eng::SceneObject> currentBoxObject;
    static inline std::array<int, 8> BoxPositionFilled{};
    using ClassValuesOwner = Self;
    static void describeClassValues(eng::ClassValues& values) {
        const std::string prefix = std::string(Self::kClassName) + ".";
        values.add(prefix + std::string(Self::kNames.currentBoxObject), &currentBoxObject);
        values.add(prefix + std::string(Self::kNames.BoxPositionFilled), &BoxPositionFilled);
    }

    eng::Ref<eng::SceneObject> beforeObject;  // the box selected when the scene starts
    int upClick = 0, downClick = 0;            // 1 on the up arrow or on the down arrow
    float currentLocalx = 0, currentLocaly = 0, currentLocalz = 0;  // the selected box's place at the tap
    EQ_FIELDS(PackingLaneArrow, beforeObject, upClick, downClick, currentLocalx, currentLocaly, currentLocalz)

    // At set-up, before any box meets its trigger: a fresh table the boxes then fill.
    void setUp() override {
        BoxPositionFilled.fill(0);
        currentBoxObject = beforeObject;
    }
    void onTapDown() override { startRoutine(MoveBox()); }

private:
    eng::Routine MoveBox();
};

}  // namespace game
