// The packing lanes (fixtures/scenes/Lanes.json) and the wire board
// (fixtures/scenes/Wires.json), played by taps through the runner.
#include <gtest/gtest.h>

#include "WarehousePlay.h"
#include "engine/Renderer.h"
#include "game/chapters/warehouse/CheckPacking.h"
#include "game/chapters/warehouse/DragDrop.h"
#include "game/chapters/warehouse/Pack2.h"
#include "game/chapters/warehouse/Pack3.h"
#include "game/chapters/warehouse/Pack4.h"
#include "game/chapters/warehouse/PackArrow3.h"
#include "game/chapters/warehouse/PackingRoom.h"
#include "game/chapters/warehouse/PackingRoomArrow.h"
#include "game/chapters/warehouse/PieceColor.h"
#include "game/story/UIDialogue.h"

namespace {

using game::CheckPacking;
using game::DragDrop;
using game::PackingRoom;
using game::PackingRoomArrow;
using warehousetest::Play;

TEST(PackingLanes, TheBoxesReportTheirPlacesIntoATableBuiltAtSetUp) {
    Play play("Lanes");
    ASSERT_TRUE(play.started);
    // The boxes need a few frames to report where they stand before the tables can be read.
    play.run("frames 3");
    EXPECT_EQ(PackingRoom::box1Pos, 2);
    EXPECT_EQ(PackingRoom::box2Pos, 5);
    // The index is the place and 1 means taken: boxes at 2 and 5 fill slots 2 and 5.
    EXPECT_EQ(PackingRoomArrow::BoxPositionFilled, (std::array<int, 8>{0, 0, 1, 0, 0, 1, 0, 0}));
    EXPECT_EQ(game::PackArrow3::BoxPositionFilled, (std::array<int, 8>{0, 0, 0, 1, 0, 0, 0, 1}));
    // Each lane's values answer to their own names.
    EXPECT_EQ(eng::ClassValues::instance().read("Pack2.box2Pos2"), "6");
    // Lanes share member names in the code, so the name used for lookup carries the lane's number:
    // BoxPositionFilled of PackArrow3 is read as BoxPositionFilled3.
    EXPECT_EQ(eng::ClassValues::instance().read("PackArrow3.BoxPositionFilled3[7]"), "1");
    EXPECT_EQ(eng::ClassValues::instance().read("PackingRoom.box1Pos1"), "2");
}

TEST(PackingLanes, ArrowsMoveTheSelectedBoxAlongItsLaneUnlessBlockedOrAtTheEnd) {
    Play play("Lanes");
    ASSERT_TRUE(play.started);
    play.run("frames 3");
    // The cases run in order in one world and build on each other: lane 1's box 1 goes from 2 to
    // 3, then 4, and is then stuck. Places are 1.25 apart and place 1 lies at 0, so place 4 is at
    // (4 - 1) x 1.25 = 3.75. Lane 3 counts the same distance downwards.
    const struct {
        const char* tap;     // the box selected, then the arrow
        const char* arrow;
        const char* box;     // the box that should stand at `place` afterwards
        eng::Vec3 place;     // its local position
    } cases[] = {
        {"/Lane 1/Box 1", "/Lane 1/Up", "/Lane 1/Box 1", {0, 2.5f, 0}},     // 2 -> 3
        {"/Lane 1/Box 1", "/Lane 1/Up", "/Lane 1/Box 1", {0, 3.75f, 0}},    // 3 -> 4: box 2 at 5 is next
        {"/Lane 1/Box 1", "/Lane 1/Up", "/Lane 1/Box 1", {0, 3.75f, 0}},    // blocked by box 2
        {"/Lane 2/Box 1", "/Lane 2/Down", "/Lane 2/Box 1", {0, 0, 0}},      // at 1: no lower place
        {"/Lane 3/Box 1", "/Lane 3/Up", "/Lane 3/Box 1", {0, -3.75f, 0}},   // lane 3's up lowers y: 3 -> 4
        {"/Lane 4/Box 2", "/Lane 4/Up", "/Lane 4/Box 2", {7.5f, 0, 0}},     // at 7: no higher place
        {"/Lane 4/Box 1", "/Lane 4/Down", "/Lane 4/Box 1", {5, 0, 0}},      // lane 4 moves along x: 6 -> 5
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tap) + " then " + c.arrow);
        play.tap(c.tap);
        play.tap(c.arrow);
        // A move takes time, so the position is read once the box has come to rest.
        play.wait(1.2f);
        const eng::Vec3 at = play.find(c.box).transform().localPosition();
        EXPECT_NEAR(at.x, c.place.x, 1e-4f);
        EXPECT_NEAR(at.y, c.place.y, 1e-4f);
    }
    EXPECT_EQ(PackingRoom::box1Pos, 4);
    // Box 1's old slots 2 and 3 must be cleared again, or its own trail would block it on the way
    // back.
    EXPECT_EQ(PackingRoomArrow::BoxPositionFilled, (std::array<int, 8>{0, 0, 0, 0, 1, 1, 0, 0}));
    // Three of the seven cases are refused, one by a box and two at a lane's end, which leaves
    // four moves that sound. The knob is heard once a case, refused or not.
    EXPECT_EQ(play.plays("Hammer"), 4) << "blocked moves are silent";
    EXPECT_EQ(play.plays("Knob"), 7);
}

// The box a lane selects at start may not be the one that reported last: the
// arrow moves it by its own place and clears its own slot.
TEST(PackingLanes, AnArrowBeforeAnyBoxTapMovesTheStartBoxByItsOwnPlace) {
    Play play("Lanes");
    ASSERT_TRUE(play.started);
    play.run("frames 3");
    // Sets up by hand the state left when box 2 reports after box 1: the shared place and the
    // moves worked out from it belong to box 2, while box 1 is the one selected.
    PackingRoom::boxPosition = 5;  // box 2 reported last
    PackingRoom::deriveMoves(5);
    play.tap("/Lane 1/Up");
    play.wait(1.2f);
    // Box 1 goes from 2 to 3, at 2 x 1.25 = 2.5. Had the arrow used the shared place 5, the box
    // would have jumped to box 2's part of the lane.
    EXPECT_NEAR(play.find("/Lane 1/Box 1").transform().localPosition().y, 2.5f, 1e-4f);
    EXPECT_NEAR(play.find("/Lane 1/Box 2").transform().localPosition().y, 5.0f, 1e-4f);
    // Slot 2 is cleared and slot 3 filled; box 2's slot 5 must survive.
    EXPECT_EQ(PackingRoomArrow::BoxPositionFilled, (std::array<int, 8>{0, 0, 0, 1, 0, 1, 0, 0}));
    // doneLane keeps two slots a lane, box 1 first: slots 1 and 2 are lane 1, and slots 7 and 8
    // are lane 4.
    EXPECT_EQ(CheckPacking::doneLane[1], 3);
    EXPECT_EQ(CheckPacking::doneLane[2], 5);
}

TEST(PackingLanes, TheEightAnswerPlacesSolveOnceEveryLaneHasBeenMoved) {
    Play play("Lanes");
    ASSERT_TRUE(play.started);
    play.run("frames 3");
    // Lane 1: 2, 5 -> 1, 6. Lane 2: 1, 6 -> 2, 3. Lane 3: 3, 7 -> 1, 4. Lane 4: 6, 7 -> 1, 3.
    const char* moves[] = {
        "/Lane 1/Box 2", "/Lane 1/Up", "/Lane 1/Box 1", "/Lane 1/Down",
        "/Lane 2/Box 2", "/Lane 2/Down", "/Lane 2/Down", "/Lane 2/Down", "/Lane 2/Box 1", "/Lane 2/Up",
        "/Lane 3/Box 1", "/Lane 3/Down", "/Lane 3/Down", "/Lane 3/Box 2", "/Lane 3/Down", "/Lane 3/Down", "/Lane 3/Down",
        "/Lane 4/Box 1", "/Lane 4/Down", "/Lane 4/Down", "/Lane 4/Down", "/Lane 4/Down", "/Lane 4/Down",
        "/Lane 4/Box 2", "/Lane 4/Down", "/Lane 4/Down", "/Lane 4/Down", "/Lane 4/Down",
    };
    // The order of moves matters because boxes cannot pass each other. In lane 4, box 1 leaves
    // place 6 first; otherwise box 2 could not come down from 7 to 3.
    for (const char* m : moves) {
        play.tap(m);
        // Only an arrow moves a box, so taps that select one need no wait.
        if (std::string(m).find("Box") == std::string::npos) play.wait(1.2f);
    }
    EXPECT_EQ(CheckPacking::doneLane, CheckPacking::kAnswer);
    // The answer is noticed by a separate check shortly after the last move, so a little time
    // passes before reading it.
    play.wait(0.3f);
    EXPECT_EQ(play.get<CheckPacking>("/Packing Check").once, 1);
    EXPECT_EQ(game::UIDialogue::spriteNumber, 43);
    EXPECT_FALSE(play.colliderOn("/Lane 2/Up"));
    EXPECT_FALSE(play.find("/Marks/Mark 3").activeSelf());
    EXPECT_TRUE(play.find("/Circle Clue").activeSelf());
    // The clue is shown at once and then slides, so its final x is read only after this wait.
    play.wait(2.2f);
    EXPECT_NEAR(play.find("/Circle Clue").transform().localPosition().x, CheckPacking::kClueSlideX, 1e-4f);
    EXPECT_EQ(play.plays("Slide Mat"), 1);
}

TEST(PackingLanes, BoxesStandingAtTheAnswerDoNotSolveBeforeAnArrowOfEachLane) {
    Play play("Lanes");
    ASSERT_TRUE(play.started);
    play.run("frames 3");
    // Slots 7 and 8 are lane 4's, and their 0 cannot match the places 1 and 3 wanted there.
    CheckPacking::doneLane = {0, 1, 6, 2, 3, 1, 4, 0, 0};  // lane 4 never moved
    play.tap("/Lane 1/Up");
    play.wait(1.3f);
    EXPECT_EQ(play.get<CheckPacking>("/Packing Check").once, 0);
}

// Wire board.

void place(Play& play, int piece, int square) {
    // The piece is tapped first to select it, then the square that should take it. The wait lets
    // the piece arrive before the next tap.
    play.tap("/Board/Piece " + std::to_string(piece));
    play.tap("/Board/Square " + std::to_string(square));
    play.wait(1.1f);
}

TEST(WireBoard, TheAnswerInAnyOrderFinishesTheBoardOnTheLastPlacement) {
    Play play("Wires");
    ASSERT_TRUE(play.started);
    // Copied by value before anything changes, so the finished board can be compared with the
    // piece's first colour.
    const eng::Color bare = play.get<eng::Renderer>("/Board/Piece 5").materials.at(0).color;
    // Seven of the eight pairs; piece 4 for square 6 is held back so that the finish can be tied
    // to the last placement.
    const int order[][2] = {{6, 7}, {2, 1}, {7, 8}, {5, 3}, {1, 5}, {3, 2}, {8, 4}};  // piece, square
    for (const auto& [piece, square] : order) place(play, piece, square);
    EXPECT_EQ(play.plays("Light Button"), 0);
    place(play, 4, 6);
    EXPECT_EQ(play.plays("Light Button"), 1);
    // The index is the square and the value is the piece in it: square 1 holds piece 2 and square
    // 8 holds piece 7. Slots 0 and 9 to 11 stay 0.
    EXPECT_EQ(DragDrop::wireSquarePos, (std::array<int, 12>{0, 2, 3, 5, 8, 1, 4, 6, 7, 0, 0, 0}));
    play.wait(2.1f);
    EXPECT_TRUE(play.find("/Board/Lamp").activeSelf());
    EXPECT_TRUE(play.colliderOn("/Board/Tip"));
    // Pieces and squares stop taking taps, so a finished board cannot be taken apart.
    EXPECT_FALSE(play.colliderOn("/Board/Piece 3"));
    EXPECT_FALSE(play.colliderOn("/Board/Square 3"));
    // A piece of one material gets the finished front as a second one.
    const auto& materials = play.get<eng::Renderer>("/Board/Piece 5").materials;
    // Fatal on purpose, because the next line reads the second material and would run past the end
    // of a shorter list.
    ASSERT_EQ(materials.size(), 2u);
    EXPECT_EQ(materials[1].color, play.get<game::PieceColor>("/Finish").finalMaterial.color);
    EXPECT_EQ(materials[0].color, bare);
}

TEST(WireBoard, APieceTakenOutEmptiesItsSquareAndGoesBackToTheTray) {
    Play play("Wires");
    ASSERT_TRUE(play.started);
    // The place in the tray, copied before the piece moves.
    const eng::Vec3 home = play.find("/Board/Piece 2").transform().localPosition();
    place(play, 2, 1);
    EXPECT_EQ(DragDrop::wireSquarePos[1], 2);
    play.tap("/Board/Square 1");  // nothing selected: the piece comes out
    play.wait(1.1f);
    EXPECT_EQ(DragDrop::wireSquarePos[1], 0);
    EXPECT_NEAR((play.find("/Board/Piece 2").transform().localPosition() - home).length(), 0, 1e-4f);
    // With square 1 empty the rest of the answer does not finish the board.
    const int rest[][2] = {{3, 2}, {5, 3}, {8, 4}, {1, 5}, {4, 6}, {6, 7}, {7, 8}};
    // Seven right pieces with square 1 empty must not finish the board, which would happen if the
    // emptied square still counted piece 2.
    for (const auto& [piece, square] : rest) place(play, piece, square);
    EXPECT_EQ(play.plays("Light Button"), 0);
}

TEST(WireBoard, APiecePickedFromOneSquareIntoAnotherLeavesTheFirstEmpty) {
    Play play("Wires");
    ASSERT_TRUE(play.started);
    const eng::Vec3 home = play.find("/Board/Piece 3").transform().localPosition();
    place(play, 3, 1);
    place(play, 3, 2);  // picked up at its rim, out of square 1
    EXPECT_EQ(DragDrop::wireSquarePos[1], 0);
    EXPECT_EQ(DragDrop::wireSquarePos[2], 3);
    // The square keeps its own mark of being filled beside the shared table. Both have to be
    // cleared, or it would refuse the piece placed next.
    EXPECT_EQ(play.get<DragDrop>("/Board/Square 1").inCollider, 0);
    place(play, 2, 1);  // square 1 takes another piece
    EXPECT_EQ(DragDrop::wireSquarePos[1], 2);
    play.tap("/Board/Square 2");  // piece 3 goes back to the tray, not to square 1
    play.wait(1.1f);
    // Home is where the piece started, not the last square it left. That matters here, since
    // square 1 now holds piece 2.
    EXPECT_NEAR((play.find("/Board/Piece 3").transform().localPosition() - home).length(), 0, 1e-4f);
}

TEST(WireBoard, ASquareTappedFullWithAPieceSelectedOrEmptyWithNoneOnlyBuzzes) {
    Play play("Wires");
    ASSERT_TRUE(play.started);
    // Nothing is selected yet and the square is empty, so there is nothing to place or take out.
    play.tap("/Board/Square 4");
    place(play, 1, 4);
    play.tap("/Board/Piece 2");
    play.tap("/Board/Square 4");
    play.wait(1.1f);
    // Piece 2 was selected when the full square was tapped; piece 1 must neither be replaced nor
    // come out.
    EXPECT_EQ(DragDrop::wireSquarePos[4], 1);
    EXPECT_EQ(DragDrop::selectedPiece, 1);
    EXPECT_EQ(play.plays("Electricity"), 3);
}

}  // namespace
