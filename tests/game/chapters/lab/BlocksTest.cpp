// The sliding blocks on the fixture board (fixtures/scenes/Blocks.json): the
// cells the blocks report, the arrows' moves from the moved block's own cell,
// and the start layout played to the answer, which opens the playing room.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <queue>
#include <string>
#include <vector>

#include "LabPlay.h"
#include "engine/ClassValues.h"
#include "game/save/ScriptData.h"
#include "game/save/SerializationManager.h"
#include "game/chapters/lab/BlockArrowClick.h"
#include "game/chapters/lab/DragPuzzleCube.h"

namespace {

using game::BlockArrowClick;
using game::DragPuzzleCube;
using labtest::Play;

// Cells of OR, Minus, AND, Multiply, Plus, Straight.
using Layout = std::array<int, 6>;
const char* const kBlocks[] = {"OR Block", "Minus Block", "AND Block", "Multiply Block", "Plus Block", "Straight Block"};
const char* const kArrows[] = {"Arrow Up", "Arrow Down", "Arrow Left", "Arrow Right"};
constexpr Layout kStart{3, 8, 5, 7, 4, 1};   // the fixture's, and the one the Lab scene is to use
constexpr Layout kAnswer{5, 7, 8, 1, 3, 4};

Layout reported() {
    return {DragPuzzleCube::GameobjectORPos,       DragPuzzleCube::GameobjectMinusPos, DragPuzzleCube::GameobjectANDPos,
            DragPuzzleCube::GameobjectMultiplyPos, DragPuzzleCube::GameobjectPlusPos,
            DragPuzzleCube::GameobjectStraightPos};
}

std::array<int, 13> filledFor(const Layout& layout) {
    std::array<int, 13> filled{};
    for (int c : layout) filled[static_cast<std::size_t>(c)] = 1;
    return filled;
}

struct Move {
    int block;
    DragPuzzleCube::Direction way;
};

// The shortest way from one layout to another over the code's own board, one
// block one cell at a time into a free cell.
std::vector<Move> shortestMoves(const Layout& from, const Layout& to) {
    std::map<Layout, std::pair<Layout, Move>> cameFrom;
    std::queue<Layout> open;
    open.push(from);
    cameFrom[from] = {from, {}};
    while (!open.empty()) {
        const Layout now = open.front();
        open.pop();
        if (now == to) break;
        for (int b = 0; b < 6; ++b)
            for (int w = 0; w < 4; ++w) {
                const auto way = static_cast<DragPuzzleCube::Direction>(w);
                const int next = DragPuzzleCube::neighbour(now[static_cast<std::size_t>(b)], way);
                if (next == 0 || std::find(now.begin(), now.end(), next) != now.end()) continue;
                Layout after = now;
                after[static_cast<std::size_t>(b)] = next;
                if (cameFrom.emplace(after, std::pair{now, Move{b, way}}).second) open.push(after);
            }
    }
    std::vector<Move> path;
    if (!cameFrom.contains(to)) return path;
    for (Layout at = to; at != from; at = cameFrom[at].first) path.insert(path.begin(), cameFrom[at].second);
    return path;
}

TEST(Blocks, EveryBlockReportsItsCellAtStartIntoATableClearedOfAnEarlierVisit) {
    Play play("Blocks", [] {
        // What an earlier visit left: a cell marked that no block stands in now.
        BlockArrowClick::PositionFilled[10] = 1;
        BlockArrowClick::PositionFilled[2] = 1;
    });
    ASSERT_TRUE(play.started);
    play.run("frames 2");
    EXPECT_EQ(reported(), kStart);
    EXPECT_EQ(BlockArrowClick::PositionFilled, filledFor(kStart));
    EXPECT_EQ(BlockArrowClick::CurrentGameobject.get(), &play.find("Minus Block")) << "the arrows start on Minus";
    EXPECT_EQ(Play::complaints(), "");
}

TEST(Blocks, AnArrowMovesTheCurrentBlockByItsOwnCellNotByTheLastReport) {
    Play play("Blocks");
    ASSERT_TRUE(play.started);
    play.run("frames 2");
    // Moves left over from Straight's report in cell 1: up, into the free cell 2.
    DragPuzzleCube::computeMoves(1);
    DragPuzzleCube::GameobjectPosition = 1;
    const eng::Vec3 minusAt = play.find("Minus Block").transform().position();
    play.tap("Arrow Up");  // Minus stands in cell 8, the top of its column
    play.wait(1.1f);
    EXPECT_EQ(play.find("Minus Block").transform().position().z, minusAt.z) << "Minus has no cell above it";
    EXPECT_EQ(BlockArrowClick::PositionFilled, filledFor(kStart)) << "no cell freed or lost";
    EXPECT_EQ(play.plays("Light Button"), 1);

    // Into a taken cell: Minus down onto Multiply in 7.
    play.tap("Arrow Down");
    play.wait(1.1f);
    EXPECT_EQ(reported(), kStart);

    // A block tapped, then moved: Straight from 1 up to 2, which it reports.
    play.tap("Straight Block");
    EXPECT_EQ(play.plays("Normal Button"), 1);
    play.tap("Arrow Up");
    play.run("frames 2");
    EXPECT_EQ(DragPuzzleCube::GameobjectStraightPos, 2);
    EXPECT_EQ(BlockArrowClick::PositionFilled[1], 0) << "the old cell is free at once";
    EXPECT_EQ(BlockArrowClick::PositionFilled[2], 1);
    // And on to the right, into cell 9 of the middle row.
    play.tap("Arrow Right");
    play.run("frames 2");
    EXPECT_EQ(DragPuzzleCube::GameobjectStraightPos, 9);
    EXPECT_EQ(BlockArrowClick::PositionFilled, filledFor({3, 8, 5, 7, 4, 9}));
    play.wait(1.1f);
    EXPECT_EQ(BlockArrowClick::once, 0);
    EXPECT_EQ(Play::complaints(), "");
}

TEST(Blocks, SlidingAFingerFromABlockToAFreeNeighbourMovesItThereAsTheArrowDoes) {
    Play play("Blocks");
    ASSERT_TRUE(play.started);
    play.run("frames 2");
    play.run("drag \"Straight Block\" \"Position 2\"");  // up the left column
    play.run("frames 2");
    EXPECT_EQ(DragPuzzleCube::GameobjectStraightPos, 2);
    play.run("drag \"Straight Block\" \"Position 9\"");  // right, into the middle row
    play.run("frames 2");
    EXPECT_EQ(DragPuzzleCube::GameobjectStraightPos, 9);
    play.run("drag \"Straight Block\" \"Position 12\"");  // a diagonal: up, where 9 has no cell
    play.run("frames 2");
    EXPECT_EQ(DragPuzzleCube::GameobjectStraightPos, 9);
    EXPECT_EQ(play.plays("Light Button"), 3);
    EXPECT_EQ(BlockArrowClick::PositionFilled, filledFor({3, 8, 5, 7, 4, 9}));
    EXPECT_EQ(Play::complaints(), "");
}

TEST(Blocks, TheStartLayoutTakesThirtyMovesAndPlayedThroughTheArrowsOpensThePlayingRoom) {
    const std::vector<Move> moves = shortestMoves(kStart, kAnswer);
    ASSERT_EQ(moves.size(), 30u) << "solvable, and not in a few moves";

    Play play("Blocks");
    ASSERT_TRUE(play.started);
    play.run("frames 2");
    for (const Move& m : moves) {
        play.tap(kBlocks[m.block]);
        play.tap(kArrows[m.way]);
        play.run("frames 2");
    }
    EXPECT_EQ(reported(), kAnswer);
    play.wait(1.1f);
    EXPECT_EQ(BlockArrowClick::once, 1);
    EXPECT_EQ(play.plays("Door Open"), 1);
    EXPECT_FALSE(play.find("Playing Door UI").activeSelf());
    EXPECT_TRUE(play.find("Playing Door Collider").activeSelf());
    EXPECT_FALSE(play.find("Blocks Talk").activeSelf()) << "dialogue trigger 4 retired";
    play.wait(2.1f);
    play.run("expect rotation \"Playing Door\" 0 0 30");
    // Solved once: a later arrow tap opens nothing again.
    play.tap("Arrow Up");
    play.wait(1.1f);
    EXPECT_EQ(play.plays("Door Open"), 1);
    EXPECT_EQ(Play::complaints(), "");
}

// The arrows ask for the saved record when their room first comes up, which
// may be long after the record was applied and the blocks solved since.
TEST(Blocks, AnArrowStartingLateKeepsTheBlocksSolvedSinceTheRecordWasApplied) {
    Play play("LateArrow");
    ASSERT_TRUE(play.started);
    ASSERT_TRUE(game::SerializationManager::Save("LabScript", game::ScriptData{}));  // an earlier visit: unsolved
    play.run("scene LateArrow");
    play.wait(0.5f);
    ASSERT_EQ(BlockArrowClick::once, 0) << "the record is applied 0.3 s after the start";
    BlockArrowClick::once = 1;  // solved in this visit
    play.find("Late Room").setActive(true);
    play.run("frames 2");
    EXPECT_EQ(BlockArrowClick::CurrentGameobject.get(), &play.find("Minus Block")) << "the arrow has started";
    EXPECT_EQ(BlockArrowClick::once, 1) << "the late start loaded the old record again";
    EXPECT_EQ(Play::complaints(), "");
}

}  // namespace
