/*
 * Tracks the cell each of six blocks stands in and turns a tap or slide on a block into a choice
 * or a move. onTapDown makes the block the one the arrows move; onDragEnd works out a direction
 * and hands it to an arrow of that way, so slides pass through BlockArrowClick's checks too. When
 * a block enters a cell's trigger, onTriggerEnter records the cell, marks it filled and refreshes
 * the class-wide way flags. Those flags and GameobjectPosition follow the block handled last.
 */
#include "game/chapters/lab/DragPuzzleCube.h"

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "game/audio/AudioManager.h"
#include "game/chapters/lab/BlockArrowClick.h"

namespace game {

namespace {

// n for an object named exactly "Position n" with n a cell of the board, else 0.
int cellNamed(std::string_view name) {
    constexpr std::string_view kPrefix = "Position ";
    if (!name.starts_with(kPrefix)) return 0;
    name.remove_prefix(kPrefix.size());
    int n = 0;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), n);
    // The ec test must come first: a bare "Position " leaves name empty, and front() may not be
    // called on that. "Position 7" gives 7, while "Position 07" and "Position 7b" give 0.
    const bool whole = ec == std::errc() && end == name.data() + name.size() && name.front() != '0';
    return whole && n >= 1 && n <= DragPuzzleCube::kCells ? n : 0;
}

int flagCount(const DragPuzzleCube& b) {
    return b.gameobjectOR + b.gameobjectMinus + b.gameobjectAND + b.gameobjectMultiply + b.gameobjectPlus +
           b.gameobjectStraight;
}

}  // namespace

void DragPuzzleCube::describeRules(eng::Rules<DragPuzzleCube>& rules) {
    rules.check([](const DragPuzzleCube& self, const eng::RuleScene&, eng::RuleProblems& out) {
        // Checked apart from the sum, since flags of 2 and -1 would also add up to 1.
        const bool flagsAreZeroOrOne = [&] {
            for (int f : {self.gameobjectOR, self.gameobjectMinus, self.gameobjectAND, self.gameobjectMultiply,
                          self.gameobjectPlus, self.gameobjectStraight})
                if (f != 0 && f != 1) return false;
            return true;
        }();
        if (!flagsAreZeroOrOne || flagCount(self) != 1)
            out.push_back(self.object().path() +
                          ": DragPuzzleCube: set exactly one of gameobjectOR, gameobjectMinus, gameobjectAND, "
                          "gameobjectMultiply, gameobjectPlus, gameobjectStraight to 1: it says which block this is");
    });
}

// Picks the class-wide int that belongs to this block, so callers can read or write its cell
// through the pointer. Null means no flag is 1; with several set, the last in this order wins.
int* DragPuzzleCube::ownCell() const {
    int* cell = nullptr;
    if (gameobjectOR == 1) cell = &GameobjectORPos;
    if (gameobjectMinus == 1) cell = &GameobjectMinusPos;
    if (gameobjectAND == 1) cell = &GameobjectANDPos;
    if (gameobjectMultiply == 1) cell = &GameobjectMultiplyPos;
    if (gameobjectPlus == 1) cell = &GameobjectPlusPos;
    if (gameobjectStraight == 1) cell = &GameobjectStraightPos;
    return cell;
}

void DragPuzzleCube::computeMoves(int cell) {
    // A cell off the board leaves the flags of the previous call standing.
    if (cell < 1 || cell > kCells) return;
    struct Way {
        Direction way;
        int& flag;
        int& to;
    };
    for (const Way& w : {Way{Up, up, upPos}, Way{Down, down, downPos}, Way{Left, left, leftPos},
                         Way{Right, right, rightPos}}) {
        const int next = neighbour(cell, w.way);
        w.flag = next != 0 ? 1 : 0;
        // Where the board ends, the target keeps its old cell, so it has meaning only while its
        // flag is 1.
        if (next != 0) w.to = next;
    }
}

void DragPuzzleCube::onTapDown() {
    playSound("Normal Button");
    BlockArrowClick::CurrentGameobject = eng::Ref<eng::SceneObject>(&object());
    if (const int* cell = ownCell()) GameobjectPosition = *cell;
    computeMoves(GameobjectPosition);
}

// The finger's slide measured on the board (the block's parent): the larger of
// its two board axes gives the way, as the arrows' moves are laid out.
void DragPuzzleCube::onDragEnd(const eng::Drag& drag) {
    if (!drag.released) return;
    const eng::SceneObject* board = object().parent();
    if (!board) return;
    // The difference of two points in board space cancels the board's own position and leaves the
    // slide along its axes.
    const eng::Vec3 slide = board->transform().inverseTransformPoint(drag.worldPosition) -
                            board->transform().inverseTransformPoint(drag.worldStart);
    // The sign is kept for the direction: a slide of x 0.03 and z -0.08 gives -0.08, which is
    // Down. A tie goes to z.
    const float along = std::abs(slide.z) >= std::abs(slide.x) ? slide.z : slide.x;
    if (std::abs(along) < kSlideShare * BlockArrowClick::kCellSpacing) return;
    const Direction way = std::abs(slide.z) >= std::abs(slide.x) ? (along > 0 ? Up : Down) : (along > 0 ? Left : Right);
    // The first active arrow of that way does the move, and it moves CurrentGameobject, which
    // onTapDown points at the tapped block.
    for (BlockArrowClick* arrow : world().findAll<BlockArrowClick>())
        if (arrow->isActiveAndEnabled() && arrow->Way() == way) return arrow->MoveCheck();
    eng::log::error("DragPuzzleCube on '" + object().path() + "': no arrow in the scene moves that way; the block stays");
}

void DragPuzzleCube::onTriggerEnter(eng::Collider& other) {
    if (const int n = cellNamed(other.object().name())) {
        if (int* cell = ownCell()) {
            *cell = n;
            // The cell the block came from is freed by BlockArrowClick::MoveCurrentBlock, not
            // here.
            BlockArrowClick::PositionFilled[static_cast<std::size_t>(n)] = 1;
            GameobjectPosition = n;
        } else {
            eng::log::error("DragPuzzleCube on '" + object().path() +
                            "' names no block (no flag is 1); the cell it entered is not marked");
        }
    }
    computeMoves(GameobjectPosition);
}

}  // namespace game
