/*
 * Moves the chosen block one cell on the board and tests the six blocks' cells a second later. The
 * arrows share the chosen block and the table of filled cells, and each adds its own direction. A
 * tap on an arrow, or a slide of a block, enters at MoveCheck, whose routine calls
 * MoveCurrentBlock, waits and then asks Solved. The move frees the cell it leaves, while
 * DragPuzzleCube::onTriggerEnter records the cell it enters, so the test depends on that report
 * having come in during the wait.
 */
#include "game/chapters/lab/BlockArrowClick.h"

#include <algorithm>

#include "engine/Log.h"
#include "game/audio/AudioManager.h"
#include "game/chapters/lab/DragPuzzleCube.h"
#include "game/interaction/PuzzleSteps.h"
#include "game/save/ScriptDataToSave.h"
#include "game/story/Dialogue.h"

namespace game {

std::optional<DragPuzzleCube::Direction> BlockArrowClick::Way() const {
    // The flags must stand in the order of the Direction values, since the index is cast straight
    // to one; DownClick alone gives index 1.
    const int flags[] = {UpClick, DownClick, LeftClick, RightClick};
    for (int i = 0; i < 4; ++i)
        if (flags[i] == 1) return static_cast<DragPuzzleCube::Direction>(i);
    return std::nullopt;
}

void BlockArrowClick::describeRules(eng::Rules<BlockArrowClick>& rules) {
    rules.required("playingRoomDoor", &BlockArrowClick::playingRoomDoor, "set it to the playing room's door");
    rules.required("playingRoomDoorCollider", &BlockArrowClick::playingRoomDoorCollider,
                   "set it to the door's walk-through tap target");
    rules.required("playingDoorUI", &BlockArrowClick::playingDoorUI, "set it to the door's locked prompt");
    rules.required("Minus", &BlockArrowClick::Minus, "set it to the Minus block");
    rules.check([](const BlockArrowClick& self, const eng::RuleScene&, eng::RuleProblems& out) {
        if (!self.Way())
            out.push_back(self.object().path() +
                          ": BlockArrowClick: set one of UpClick, DownClick, LeftClick, RightClick to 1");
    });
}

// The table is cleared before any block can report a cell into it: the
// blocks' triggers first fire in the physics step after the set-ups.
void BlockArrowClick::setUp() { PositionFilled.fill(0); }

void BlockArrowClick::start() {
    // The choice is shared by the arrows, so the last start to run decides the first block; their
    // Minus fields should name the same one.
    CurrentGameobject = Minus;
    ScriptDataToSave::loadAtPuzzleStart();
}

void BlockArrowClick::MoveCheck() { startSceneRoutine(ArrowMove()); }

eng::Routine BlockArrowClick::ArrowMove() {
    playSound("Light Button");
    MoveCurrentBlock();
    co_await eng::Wait(1);
    // Quick taps can leave several routines waiting; once lets the first that finds the answer
    // open the door and makes the others pass by.
    if (once == 0 && Solved()) OpenPlayingRoom();
}

// The moves are worked out from the moved block's own cell, never from the
// block that reported last, and it is that cell that is freed.
void BlockArrowClick::MoveCurrentBlock() {
    eng::SceneObject* block = CurrentGameobject.get();
    const DragPuzzleCube* cube = block ? block->get<DragPuzzleCube>() : nullptr;
    const int* own = cube ? cube->ownCell() : nullptr;
    // Null covers three cases: no block, a block without a DragPuzzleCube, and one with no flag at
    // 1.
    if (!own) {
        eng::log::error("BlockArrowClick on '" + object().path() + "': the block to move " +
                        (block ? "'" + block->path() + "' is no DragPuzzleCube block" : std::string("is gone")) +
                        "; nothing moves");
        return;
    }
    const eng::Vec3 local = block->transform().localPosition();
    currentLocalx = local.x;
    currentLocaly = local.y;
    currentLocalz = local.z;
    const int cell = *own;
    DragPuzzleCube::GameobjectPosition = cell;
    DragPuzzleCube::computeMoves(cell);

    const auto way = Way();
    if (!way) return;
    const int next = DragPuzzleCube::neighbour(cell, *way);
    // Cell 0 means the board ends that way; it is ruled out before next serves as an index.
    if (next == 0 || PositionFilled[static_cast<std::size_t>(next)] != 0) return;
    // Left is +x and right is -x: a block at local x 0.2 sent left lands at 0.3.
    constexpr eng::Vec3 kStep[] = {{0, 0, kCellSpacing}, {0, 0, -kCellSpacing}, {kCellSpacing, 0, 0},
                                   {-kCellSpacing, 0, 0}};
    // It jumps; arriving in the next cell's trigger reports and marks that cell.
    block->transform().setLocalPosition(eng::Vec3{currentLocalx, currentLocaly, currentLocalz} + kStep[*way]);
    // Triggers mark cells but don't free them, so without this line the cell left behind would
    // stay blocked.
    PositionFilled[static_cast<std::size_t>(cell)] = 0;
}

bool BlockArrowClick::Solved() {
    // These cells are written by the blocks' trigger reports, not read from their transforms.
    return DragPuzzleCube::GameobjectANDPos == 8 && DragPuzzleCube::GameobjectMinusPos == 7 &&
           DragPuzzleCube::GameobjectMultiplyPos == 1 && DragPuzzleCube::GameobjectORPos == 5 &&
           DragPuzzleCube::GameobjectPlusPos == 3 && DragPuzzleCube::GameobjectStraightPos == 4;
}

void BlockArrowClick::OpenPlayingRoom() {
    once = 1;
    steps::show(playingDoorUI, *this, "BlockArrowClick.playingDoorUI", false);
    showDialogue(9);
    retireDialogueTrigger(4);
    playSound("Door Open");
    steps::show(playingRoomDoorCollider, *this, "BlockArrowClick.playingRoomDoorCollider", true);
    steps::turn(playingRoomDoor, *this, "BlockArrowClick.playingRoomDoor", {0, 0, 30}, 2);
}

}  // namespace game
