#pragma once
// One of the six symbol blocks on the sliding board of twelve cells. A tap
// makes it the block the four arrows move, and sliding a finger from it
// towards a neighbouring cell moves it there as that way's arrow does; its
// trigger reports the cell it stands in, which marks the cell taken.
#include <array>

#include "engine/Behaviour.h"
#include "engine/ClassValues.h"
#include "engine/Collider.h"
#include "engine/Fields.h"
#include "engine/SceneRules.h"

namespace game {

class DragPuzzleCube : public eng::Behaviour {
public:
    // The cell (1..12) each block last reported; 0 before its first report.
    static inline int GameobjectORPos = 0, GameobjectMinusPos = 0, GameobjectANDPos = 0, GameobjectMultiplyPos = 0,
                      GameobjectPlusPos = 0, GameobjectStraightPos = 0;
    // The cell whose moves were computed last, and those moves: a flag per
    // direction and the neighbour it leads to.
    static inline int GameobjectPosition = 0;
    static inline int up = 0, down = 0, left = 0, right = 0;
    static inline int upPos = 0, downPos = 0, leftPos = 0, rightPos = 0;
    EQ_CLASS_VALUES(DragPuzzleCube, GameobjectORPos, GameobjectMinusPos, GameobjectANDPos, GameobjectMultiplyPos,
                    GameobjectPlusPos, GameobjectStraightPos, GameobjectPosition, up, down, left, right, upPos,
                    downPos, leftPos, rightPos)

    enum Direction { Up, Down, Left, Right };
    static constexpr int kCells = 12;
    // How far along the board a finger must slide to move a block, as a share
    // of the distance between two cells.
    static constexpr float kSlideShare = 0.4f;
    // Each cell's neighbour up, down, left and right; 0 where the board ends.
    // The left column runs 1 (bottom) to 4, the right one 5 to 8; the row
    // 2, 9, 10, 11, 6 joins them, and 12 sits above 10.
    static constexpr std::array<std::array<int, 4>, kCells + 1> kBoard{{
        {0, 0, 0, 0},
        {2, 0, 0, 0},   {3, 1, 0, 9},  {4, 2, 0, 0},  {0, 3, 0, 0},
        {6, 0, 0, 0},   {7, 5, 11, 0}, {8, 6, 0, 0},  {0, 7, 0, 0},
        {0, 0, 2, 10},  {12, 0, 9, 11}, {0, 0, 10, 6}, {0, 10, 0, 0},
    }};
    // The neighbour of `cell` that way, or 0 for none (also for a cell off the board).
    static int neighbour(int cell, Direction way) {
        return cell >= 1 && cell <= kCells ? kBoard[static_cast<std::size_t>(cell)][way] : 0;
    }

    // Which block this is: exactly one flag is 1.
    int gameobjectOR = 0, gameobjectMinus = 0, gameobjectAND = 0, gameobjectMultiply = 0, gameobjectPlus = 0,
        gameobjectStraight = 0;
    EQ_FIELDS(DragPuzzleCube, gameobjectOR, gameobjectMinus, gameobjectAND, gameobjectMultiply, gameobjectPlus,
              gameobjectStraight)
    static void describeRules(eng::Rules<DragPuzzleCube>& rules);

    void onTapDown() override;
    void onDragEnd(const eng::Drag& drag) override;
    void onTriggerEnter(eng::Collider& other) override;

    // This block's own cell value (the class-wide field its flag names), or
    // null when no flag is set. A later flag wins, OR first and Straight last.
    int* ownCell() const;
    // Sets the move flags and neighbours for a cell; a cell off the board changes nothing.
    static void computeMoves(int cell);
};

}  // namespace game
