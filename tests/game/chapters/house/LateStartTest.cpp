// Saved flags against the puzzles' own start-time loads
// (fixtures/scenes/Rooms.json): the knobs solved in the first room must stay
// solved when a guitar string and a chair start later in the next room, with
// a saved record that still holds the flags at 0. And the chapter's reset.
#include <gtest/gtest.h>

#include <string>

#include "HousePlay.h"
#include "TestFolders.h"
#include "engine/SceneObject.h"
#include "game/save/ScriptData.h"
#include "game/save/ScriptDataToSave.h"
#include "game/save/SerializationManager.h"

namespace {

using game::ChairPattern;
using game::GuitarCheck;
using game::KnobCheck;
using housetest::Play;

void solveKnobs(Play& play) {
    play.tap("Knob 1", 1);
    play.tap("Knob 2", 3);
    play.tap("Knob 4", 2);
}

struct LateStart : testing::Test {
    // A save of an earlier visit, with nothing solved but the chairs.
    void SetUp() override {
        ASSERT_TRUE(first.started);
        game::ScriptData saved;
        saved.chairCheck = 1;
        ASSERT_TRUE(game::SerializationManager::Save("HouseScript", saved));
        first.run("scene Rooms");
        first.run("wait 0.5");
    }
    Play first{"Rooms", testsupport::freshDataFolder("house-late")};
};

TEST_F(LateStart, APuzzleStartingInALaterRoomKeepsWhatWasSolvedSince) {
    Play& play = first;
    EXPECT_EQ(ChairPattern::done, 1) << "applied 0.3 s after the start";
    solveKnobs(play);
    ASSERT_EQ(KnobCheck::done, 1);
    play.tap("HouseOutsideToLiving");
    play.run("wait 1");
    play.run("expect active LivingRoomFbx");
    EXPECT_EQ(KnobCheck::done, 1) << "the string's and the chair's starts lowered it";
    EXPECT_EQ(ChairPattern::done, 1);
    EXPECT_EQ(GuitarCheck::done, 0);
    // Back in the first room the solved knobs give no second hammer.
    play.tap("HouseLivingToOutside");
    play.run("wait 1");
    play.tap("Knob 1", 4);
    EXPECT_EQ(play.plays("Cupboard Open"), 1);
    // And the next save carries them.
    game::ScriptDataToSave::scriptDataToSaveInstance.get()->OnSave();
    auto record = game::SerializationManager::Load(game::SerializationManager::savePath("HouseScript"));
    ASSERT_TRUE(record);
    EXPECT_EQ(std::get<game::ScriptData>(*record).knobCheck, 1);
}

TEST_F(LateStart, AnExplicitLoadStillAppliesTheRecordAsTheMenuNeedsIt) {
    solveKnobs(first);
    game::ScriptDataToSave::scriptDataToSaveInstance.get()->OnLoad();
    EXPECT_EQ(KnobCheck::done, 0) << "the record's own value";
    EXPECT_EQ(ChairPattern::done, 1);
}

TEST(HouseResetStatic, AChapterStartPutsThePuzzlesBackButLeavesTheNotes) {
    Play play("Rooms");
    ASSERT_TRUE(play.started);
    solveKnobs(play);
    play.tap("HouseOutsideToLiving");
    play.run("wait 1");
    play.tap("String A");
    play.tap("Chair 1");
    ASSERT_EQ(GuitarCheck::count, 1);
    play.run("scene Rooms");
    EXPECT_EQ(KnobCheck::done, 0);
    EXPECT_EQ(KnobCheck::knobValue, (std::array<int, 5>{0, 1, 1, 1, 1}));
    EXPECT_EQ(ChairPattern::chairPos, (std::array<int, 7>{0, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(GuitarCheck::count, 0);
    EXPECT_EQ(GuitarCheck::GuitarArray[1], "A");
}

}  // namespace
