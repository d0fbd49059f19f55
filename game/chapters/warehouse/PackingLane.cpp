/*
 * Carries out box selection and movement for all four lanes, once, as templates. Tapping a box
 * records it in its arrow class; tapping an arrow then moves that box if the next position is
 * free. The move only clears the position left behind: the trigger the box meets fills the new one
 * and records where the box stands. After a wait for that trigger, the arrow copies both positions
 * into CheckPacking and asks for the check.
 */
#include "game/chapters/warehouse/PackingLane.h"

#include "engine/Log.h"
#include "game/audio/AudioManager.h"
#include "game/chapters/warehouse/Pack2.h"
#include "game/chapters/warehouse/Pack3.h"
#include "game/chapters/warehouse/Pack4.h"
#include "game/chapters/warehouse/PackArrow2.h"
#include "game/chapters/warehouse/PackArrow3.h"
#include "game/chapters/warehouse/PackArrow4.h"
#include "game/chapters/warehouse/PackingRoom.h"
#include "game/chapters/warehouse/PackingRoomArrow.h"

namespace game {

int lanePositionOf(std::string_view triggerName) {
    // The exact length rules out longer names: "Pos4" gives 4, while "Pos8" and "Pos10" give 0.
    if (triggerName.size() != 4 || !triggerName.starts_with("Pos")) return 0;
    const char digit = triggerName[3];
    return digit >= '1' && digit <= '7' ? digit - '0' : 0;
}

template <typename Self>
void PackingLaneBox<Self>::onTapDown() {
    playSound("Knob");
    Self::Arrow::currentBoxObject = &object();
    if (box1 == 1) boxPosition = box1Pos;
    if (box2 == 1) boxPosition = box2Pos;
    deriveMoves(boxPosition);
}

// Runs for either box, selected or not, so the lane-wide boxPosition may end up describing the box
// that is not selected.
template <typename Self>
void PackingLaneBox<Self>::onTriggerEnter(eng::Collider& other) {
    const int n = lanePositionOf(other.object().name());
    if (n == 0) return;
    if (box1 == 1) box1Pos = n;
    if (box2 == 1) box2Pos = n;
    Self::Arrow::BoxPositionFilled[static_cast<std::size_t>(n)] = 1;
    boxPosition = n;
    deriveMoves(boxPosition);
}

template <typename Self>
eng::Routine PackingLaneArrow<Self>::MoveBox() {
    using Box = typename Self::Box;
    eng::SceneObject* box = currentBoxObject.get();
    Box* laneBox = box ? box->get<Box>() : nullptr;
    // The selected box's own position, not the lane-wide one the other box may have set last.
    if (laneBox && laneBox->ownPosition() != 0) {
        Box::boxPosition = laneBox->ownPosition();
        Box::deriveMoves(Box::boxPosition);
    }
    // Kept as a local copy because it names the slot to clear, whatever boxPosition becomes later.
    const int from = Box::boxPosition;
    if (!box) {
        eng::log::error(std::string(Self::kClassName) + " on '" + object().path() + "' has no box to move");
    } else {
        const eng::Vec3 here = box->transform().localPosition();
        currentLocalx = here.x, currentLocaly = here.y, currentLocalz = here.z;
        auto step = [&](float by) {
            eng::Vec3 to = here;
            (Self::kMove.axis == 0 ? to.x : to.y) += by;
            box->transform().setLocalPosition(to);
            playSound("Hammer");
            if (from >= 1 && from <= Box::kPositions) BoxPositionFilled[static_cast<std::size_t>(from)] = 0;
        };
        const auto free = [](int position) { return BoxPositionFilled[static_cast<std::size_t>(position)] == 0; };
        // The up and down flags must be tested as well as the slot: at position 7 upPosition is 0,
        // and slot 0 is never filled by a trigger. In lane 2, a box at 3 with 4 free goes up 1.25
        // on y and slot 3 is cleared.
        if (upClick == 1 && Box::up == 1 && free(Box::upPosition)) step(Self::kMove.upStep);
        else if (downClick == 1 && Box::down == 1 && free(Box::downPosition)) step(-Self::kMove.upStep);
    }
    // Meanwhile the moved box meets its new position's trigger.
    co_await eng::Wait(1);
    // Lane 2 has box1Slot 3, so its boxes write slots 3 and 4. This happens even when the move was
    // blocked, with the positions unchanged.
    CheckPacking::doneLane[static_cast<std::size_t>(Self::kMove.box1Slot)] = Box::box1Pos;
    CheckPacking::doneLane[static_cast<std::size_t>(Self::kMove.box1Slot + 1)] = Box::box2Pos;
    co_await eng::Wait(0.1f);
    if (CheckPacking* check = CheckPacking::checkPackingInstance.get()) check->Check();
}

// The member bodies above are visible only in this source file, so each lane's box and arrow class
// must be instantiated here; a new lane needs a line for both.
template class PackingLaneBox<PackingRoom>;
template class PackingLaneBox<Pack2>;
template class PackingLaneBox<Pack3>;
template class PackingLaneBox<Pack4>;
template class PackingLaneArrow<PackingRoomArrow>;
template class PackingLaneArrow<PackArrow2>;
template class PackingLaneArrow<PackArrow3>;
template class PackingLaneArrow<PackArrow4>;

}  // namespace game
