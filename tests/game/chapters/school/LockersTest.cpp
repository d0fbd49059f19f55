// The hallway's locker wall tapped on screen (fixtures/scenes/Puzzles.json):
// the order 20, 7, 42, 31, 11, 37, its history, the reward and the load-time
// checks of its scene indices.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "SchoolPlay.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"

namespace {

using game::CupboardGame;
using game::LockerObjects;
using schooltest::Play;

// Each test gets its own Play, so the scene is loaded anew and no locker stays open from the test
// before. A failed assertion in SetUp ends the test before its body taps anything.
struct Lockers : testing::Test {
    void SetUp() override { ASSERT_TRUE(play.started); }
    // The default gap leaves time for the order to be checked after each tap. With a gap of 0 the
    // caller has to wait before reading any result.
    void open(std::initializer_list<int> lockers, float gap = 0.6f) {
        for (int n : lockers) {
            play.tap("/Locker " + std::to_string(n));
            if (gap > 0) play.wait(gap);
        }
    }
    // Open means within 1 of the full 90 turn about z, so a locker still swinging does not count.
    bool isOpen(int n) {
        return eng::angleBetween(play.find("/Locker " + std::to_string(n)).transform().localRotation(),
                                 eng::Quat::euler({0, 0, 90})) < 1;
    }
    Play play;
};

TEST_F(Lockers, TheAnswerAsTheFirstSixTapsSolvesTheWallAndSlidesTheClueOut) {
    EXPECT_EQ(CupboardGame::cupTouchCount, 5) << "the chapter's reset";
    open({20, 7, 42, 31, 11});
    EXPECT_EQ(LockerObjects::done, 0);
    for (int n : {20, 7, 42, 31, 11}) EXPECT_TRUE(isOpen(n)) << n;
    open({37}, 0);
    play.wait(0.3f);
    EXPECT_EQ(LockerObjects::done, 1);
    // The history starts at 5 and grows by one a tap: 5 + 6 = 11.
    EXPECT_EQ(CupboardGame::cupTouchCount, 11) << "slots 5 to 10";
    EXPECT_TRUE(play.colliderOn("/Locker Key")) << "the key can be taken";
    EXPECT_TRUE(play.active("/Key Close"));
    EXPECT_FALSE(play.colliderOn("/Locker 1"));
    EXPECT_FALSE(play.colliderOn("/Locker 48"));
    EXPECT_TRUE(play.active("/Resting Clue")) << "at once, so a save while the paper slides keeps the drawing";
    play.wait(4.5f);
    for (int n : {20, 7, 42, 31, 11, 37}) EXPECT_TRUE(isOpen(n)) << n;
    EXPECT_FALSE(play.active("/Clue Paper"));
    EXPECT_TRUE(play.active("/Resting Clue"));
    EXPECT_TRUE(play.active("/Clue Close"));
    EXPECT_EQ(play.plays("Paper Slide"), 1);
}

TEST_F(Lockers, TapsFasterThanTheCheckEachKeepTheirOwnSlot) {
    // All six within one frame of each other: no tap overwrites another.
    open({20, 7, 42, 31, 11, 37}, 0);
    play.wait(0.3f);
    EXPECT_EQ(LockerObjects::done, 1);
    for (int slot = 5; slot <= 10; ++slot)
        EXPECT_EQ(CupboardGame::cupboardTouched[static_cast<std::size_t>(slot)],
                  CupboardGame::kAnswer[static_cast<std::size_t>(slot - 5)]);
}

TEST_F(Lockers, AWrongLockerClosesTheOrderAndTwentyStartsItAgain) {
    open({20, 7, 42, 5});
    for (int n : {20, 7, 42, 5}) EXPECT_FALSE(isOpen(n)) << n;
    EXPECT_GE(play.plays("Metal Close"), 1);
    // Two 20s in a row leave the second as the start of the order, so only the other five lockers
    // are needed after it.
    open({20});
    EXPECT_TRUE(isOpen(20));
    open({20});
    EXPECT_TRUE(isOpen(20)) << "the history ends in 20 again";
    open({7, 42, 31, 11, 37});
    EXPECT_EQ(LockerObjects::done, 1);
}

TEST_F(Lockers, TheHistoryFallsBackAfterItsNinetyThirdTapAndAnOrderAcrossItFails) {
    // Starting at 5, 92 taps bring the count to 97. The next tap fills slot 97 and sends the count
    // back to 5.
    for (int n = 0; n < 92; ++n) play.tap("/Locker 1");
    EXPECT_EQ(CupboardGame::cupTouchCount, 97);
    play.tap("/Locker 20");  // slot 97
    EXPECT_EQ(CupboardGame::cupTouchCount, 5);
    // These five land in slots 5 to 9, so a full order would need its 20 in slot 4, but that tap
    // went to slot 97.
    open({7, 42, 31, 11, 37}, 0);
    play.wait(0.3f);
    EXPECT_EQ(LockerObjects::done, 0) << "slots 0 to 4 hold no locker";
    EXPECT_EQ(CupboardGame::isINLoop, 0);
}

}  // namespace
