#pragma once
// One of the four arrows of the sliding board. A tap moves the chosen block one
// cell that way, when the board goes on there and the cell is free; a second
// later the arrangement is tested, and the right one opens the playing room.
#include <array>
#include <optional>

#include "engine/Behaviour.h"
#include "engine/ClassValues.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/SceneRules.h"
#include "game/chapters/lab/DragPuzzleCube.h"

namespace game {

class BlockArrowClick : public eng::Behaviour {
public:
    static inline int once = 0;  // 1 once the blocks are solved; saved with the Lab
    static inline eng::Ref<eng::SceneObject> CurrentGameobject;  // the block the arrows move
    static inline std::array<int, 13> PositionFilled{};          // slot n is 1 while a block stands in cell n
    EQ_CLASS_VALUES(BlockArrowClick, once, PositionFilled)

    static constexpr float kCellSpacing = 0.1f;  // local units between neighbouring cells of the board

    int UpClick = 0, DownClick = 0, LeftClick = 0, RightClick = 0;  // the first that is 1 is this arrow's way
    eng::Ref<eng::SceneObject> playingRoomDoor;          // swings open when solved
    eng::Ref<eng::SceneObject> playingRoomDoorCollider;  // the door's walk-through tap target, shown then
    eng::Ref<eng::SceneObject> playingDoorUI;            // the door's locked prompt, hidden then
    eng::Ref<eng::SceneObject> Minus;                    // the block the arrows move until another is tapped
    float currentLocalx = 0, currentLocaly = 0, currentLocalz = 0;  // the moved block's local position
    EQ_FIELDS(BlockArrowClick, UpClick, DownClick, LeftClick, RightClick, playingRoomDoor, playingRoomDoorCollider,
              playingDoorUI, Minus)
    static void describeRules(eng::Rules<BlockArrowClick>& rules);

    void setUp() override;
    void start() override;
    void onTapDown() override { MoveCheck(); }

    // Starts the arrow's move and test, as a tap does.
    void MoveCheck();
    EQ_OPERATIONS(BlockArrowClick, MoveCheck)

    // The way this arrow moves a block: the first of its flags that is 1.
    std::optional<DragPuzzleCube::Direction> Way() const;

    // Whether the six blocks stand in their answer's cells.
    static bool Solved();

private:
    eng::Routine ArrowMove();
    void MoveCurrentBlock();
    void OpenPlayingRoom();
};

}  // namespace game
