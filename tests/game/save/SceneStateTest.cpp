// A scene's objects, inventory and puzzle values survive leaving and entering
// it again, played through the runner on the House fixture.
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>

#include "StatePlay.h"
#include "engine/Math.h"
#include "game/inventory/Inventory.h"
#include "game/save/ObjectsToSave.h"
#include "game/save/SerializationManager.h"

namespace {

using game::ObjectsToSave;
using game::SaveData;
using game::ScriptData;
using game::ScriptDataToSave;
using game::SerializationManager;
using statetest::StatePlay;

// What the back-to-menu panel's yes button saves.
void saveBoth() {
    // Both instances come from the loaded scene, so call this only after a scene with both savers
    // has started.
    ObjectsToSave::objectToSaveInstance.get()->OnSave();
    ScriptDataToSave::scriptDataToSaveInstance.get()->OnSave();
}

template <typename Record>
std::optional<Record> loadRecord(const std::string& saveName) {
    auto loaded = SerializationManager::Load(SerializationManager::savePath(saveName));
    // Gives nothing both when the file can't be loaded and when it holds the other record class,
    // so a value proves that the file exists and has the right type.
    if (!loaded) return std::nullopt;
    if (auto* r = std::get_if<Record>(&*loaded)) return *r;
    return std::nullopt;
}

std::vector<std::string> carried() {
    std::vector<std::string> names;
    for (const game::Item* item : game::Inventory::instance.get()->items) names.push_back(item->name);
    return names;
}

// The order counts: entry k of a saved record belongs to name k, which is why a test can look up
// the lamp as objects[1].
const char* const kSaved[] = {"Lever", "Lamp", "Vase", "Key", "Coin"};  // the House's save list

class SceneState : public StatePlay {
protected:
    // Whether each object of the save list is switched on, as "Lever Lamp -Vase": a '-' marks one off.
    std::string switchedOn() {
        std::string out;
        // Names are always listed in save-list order, whatever changed first, so the result can be
        // compared with a fixed string.
        for (const char* name : kSaved) out += std::string(out.empty() ? "" : " ") + (object(name).activeSelf() ? "" : "-") + name;
        return out;
    }
};

// Plays the House, saves it, then enters two scenes that differ in when the reset runs. Both must
// end in the same restored state.
TEST_F(SceneState, ASavedHouseComesBackExactlyAfterAReloadWhateverOrderTheStartsRunIn) {
    ASSERT_TRUE(start("House"));
    ASSERT_TRUE(play(R"(
        tap Lever
        tap Coin
        tap Key
        set KnobCheck.done 1
        set GuitarCheck.done 1
        set ChairPattern.done 3
        expect inactive Lamp)"));
    // Taken before the scene is left, as the reference for the restored lever.
    const eng::Quat turned = object("Lever").transform().rotation();
    saveBoth();
    // Compares the whole record, so the members of other chapters must still be 0.
    EXPECT_EQ(loadRecord<ScriptData>("HouseScript"), (ScriptData{.chairCheck = 3, .guitarCheck = 1, .knobCheck = 1}));

    // In "House" the reset starts first and the puzzle's own load wins at once;
    // in "HouseLateReset" the reset undoes that load until the late one at 0.3 s.
    const struct {
        const char* scene;
        const char* guitarBeforeLateLoad;
    } entries[] = {{"House", "1"}, {"HouseLateReset", "0"}};
    for (const auto& entry : entries) {
        SCOPED_TRACE(entry.scene);
        // Clears the class-wide values left from play, so whatever the checks find below must have
        // come from the files.
        eng::ClassValues::instance().resetAll();
        // The checks fall at 0.08, 0.12, 0.22 and 0.32 s after entry. The first three lie before
        // the late load at 0.3 s and the last after it. The lamp is still on at 0.08 s, so the
        // objects are not restored at once.
        ASSERT_TRUE(play(std::string("scene ") + entry.scene + R"(
            expect active Lamp
            expect active Key
            wait 0.08
            expect active Lamp
            wait 0.04
            expect value GuitarCheck.done )" + entry.guitarBeforeLateLoad + R"(
            wait 0.1
            expect value GuitarCheck.done )" + entry.guitarBeforeLateLoad + R"(
            wait 0.1
            expect value KnobCheck.done 1
            expect value GuitarCheck.done 1
            expect value ChairPattern.done 3)"));
        // The lamp was put out by the lever, and the key and coin were picked up, so those three
        // come back switched off.
        EXPECT_EQ(switchedOn(), "Lever -Lamp Vase -Key -Coin");
        const eng::Quat q = object("Lever").transform().rotation();
        // q and -q describe the same rotation, so the absolute dot product is compared with 1
        // instead of the four components.
        EXPECT_NEAR(std::abs(q.x * turned.x + q.y * turned.y + q.z * turned.z + q.w * turned.w), 1.0f, 1e-6f);
        // The collider flag is restored separately from the active flag: the lever is switched on
        // but can no longer be tapped, while the untouched vase keeps its collider.
        EXPECT_FALSE(object("Lever").get<eng::Collider>()->enabled);
        EXPECT_TRUE(object("Vase").get<eng::Collider>()->enabled);
        EXPECT_EQ(carried(), (std::vector<std::string>{"Coin", "Key"})) << "in the order they were picked up";
    }
    EXPECT_EQ(complaints(), "");
}

TEST_F(SceneState, AFirstVisitAppliesNothingAndTheReturnToTheMenuWritesBothFiles) {
    ASSERT_TRUE(start("House"));
    // The half second runs past the late load at 0.3 s, so a value of 4 that survives shows that
    // no load replaced it.
    ASSERT_TRUE(play(R"(
        set GuitarCheck.done 4
        wait 0.5
        expect value GuitarCheck.done 4
        expect active Lamp
        expect active Key)"));
    EXPECT_TRUE(carried().empty());
    EXPECT_FALSE(std::filesystem::exists(SerializationManager::saveFolder())) << "loading writes nothing";
    // The streamed message is evaluated only when the check fails, so front() isn't called on an
    // empty log.
    EXPECT_TRUE(eng::log::captured().empty()) << eng::log::captured().front().text;

    saveBoth();
    EXPECT_EQ(loadRecord<SaveData>("HouseObjects")->objects.size(), std::size(kSaved));
    EXPECT_EQ(loadRecord<ScriptData>("HouseScript"), (ScriptData{.guitarCheck = 4}));
}

// Records a scene did not write itself: from an older build with a longer or
// shorter save list, of the other record class, or damaged.
TEST_F(SceneState, ARecordThatDoesNotFitTheSceneRestoresOnlyWhatFitsAndSaysSo) {
    // Every entry switched off, collider off, named after the House's save list.
    auto allOff = [](std::size_t count, std::vector<std::string> names = {"Lever", "Lamp", "Vase", "Key", "Coin",
                                                                          "Shelf", "Stool"}) {
        SaveData data;
        data.objects.resize(count);
        // count may be at most the number of names given, seven by default. A larger one would
        // read past the list.
        for (std::size_t k = 0; k < count; ++k) data.objects[k].name = names[k];
        return data;
    };
    ASSERT_TRUE(start("Puzzles"));  // the save folder is the test's; the House loads per case
    const std::string objectsPath = SerializationManager::savePath("HouseObjects").string();
    const std::string scriptPath = SerializationManager::savePath("HouseScript").string();
    const struct Case {
        const char* what;
        // Run inside the loop and not while the table is built, because each case first empties
        // the save folder.
        std::function<void()> write;
        const char* switchedOn;
        eng::LogLevel level;
        // When set, this is looked up with its level in the log; other lines may be there as well.
        // When empty, complaints() must be empty too.
        std::string says;  // empty: no complaint
    } cases[] = {
        {"more entries than the save list", [&] { SerializationManager::Save("HouseObjects", allOff(7)); },
         "-Lever -Lamp -Vase -Key -Coin", eng::LogLevel::Warning,
         "HouseObjects holds 7 objects, but the scene saves 5; the last 2 are not restored"},
        {"fewer entries than the save list", [&] { SerializationManager::Save("HouseObjects", allOff(2)); },
         "-Lever -Lamp Vase Key Coin", eng::LogLevel::Warning, ""},
        {"entries saved for other objects (the save list was edited)",
         [&] { SerializationManager::Save("HouseObjects", allOff(5, {"Lamp", "Lever", "Vase", "Key", "Coin"})); },
         "Lever Lamp -Vase -Key -Coin", eng::LogLevel::Warning,
         "HouseObjects: entry 0 was saved for \"Lamp\", but the object there now is \"Lever\"; it is not restored"},
        {"a script-data record as the scene-object file",
         [&] { SerializationManager::Save("HouseObjects", ScriptData{.knobCheck = 1}); }, "Lever Lamp Vase Key Coin",
         eng::LogLevel::Warning,
         objectsPath + " holds a script-data record, not a scene-object record; nothing is restored"},
        {"a scene-object record as the script-data file",
         [&] { SerializationManager::Save("HouseScript", allOff(5)); }, "Lever Lamp Vase Key Coin",
         eng::LogLevel::Warning,
         scriptPath + " holds a scene-object record, not a script-data record; nothing is applied"},
        {"a damaged scene-object file",
         [&] {
             SerializationManager::Save("HouseObjects", allOff(5));
             // Cuts the last 9 bytes off a valid file, so the record starts well but never reaches
             // its end.
             std::filesystem::resize_file(objectsPath, std::filesystem::file_size(objectsPath) - 9);
         },
         "Lever Lamp Vase Key Coin", eng::LogLevel::Info, "Failed to load file at 0"},
    };
    // Every case sets GuitarCheck.done to 4 and waits past the last load, so a record that doesn't
    // fit must also leave the puzzle values alone. For the swapped names, entries 0 and 1 are
    // refused while 2 to 4 still match and are applied.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(SerializationManager::saveFolder());
        c.write();
        eng::ClassValues::instance().resetAll();
        // Cleared after the files are written, so only lines logged on entering the House are
        // judged.
        eng::log::clearCaptured();
        ASSERT_TRUE(play("scene House\nset GuitarCheck.done 4\nwait 0.5\nexpect value GuitarCheck.done 4"));
        EXPECT_EQ(switchedOn(), c.switchedOn);
        if (c.says.empty())
            EXPECT_EQ(complaints(), "");
        else
            EXPECT_TRUE(logged(c.says, c.level)) << "logged instead:\n" << complaints();
    }
}

// Fails every rename, the step that puts a finished save in place.
struct RenameFails : game::FileOps {
    int rename(const char*, const char*) override {
        // Behaves like a real rename on a full disk: errno tells the reason and -1 the failure.
        errno = ENOSPC;
        return -1;
    }
};

TEST_F(SceneState, SavingAgainReplacesTheRecordAndASaveThatFailsKeepsTheLastOne) {
    ASSERT_TRUE(start("House"));
    ASSERT_TRUE(play("tap Coin\nset KnobCheck.done 1"));
    saveBoth();
    ASSERT_TRUE(play("tap Lever\nset KnobCheck.done 2"));
    saveBoth();
    // The reference for the failed save below: the complete object record after two good saves.
    const auto second = loadRecord<SaveData>("HouseObjects");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->objects.size(), std::size(kSaved)) << "the list never grows past the save list";
    // Entry 1 is the lamp, following the order of kSaved.
    EXPECT_FALSE(second->objects[1].active) << "the lamp the lever put out";
    EXPECT_EQ(loadRecord<ScriptData>("HouseScript")->knobCheck, 2);

    RenameFails full;
    // The manager is given a pointer to this local object, so it must be set back to null before
    // the test returns.
    SerializationManager::setFileOps(&full);
    ASSERT_TRUE(play("tap Key\nset KnobCheck.done 3"));
    saveBoth();
    SerializationManager::setFileOps(nullptr);
    // The key was picked up and KnobCheck.done set to 3 before the failed save. Neither may show
    // up in the files, which still hold the second save.
    EXPECT_EQ(loadRecord<SaveData>("HouseObjects"), second);
    EXPECT_EQ(loadRecord<ScriptData>("HouseScript")->knobCheck, 2);
}

// Every chapterName's members, through a save and a load of the script-data file.
TEST_F(SceneState, EachChapterSavesAndAppliesItsOwnGroupOnly) {
    // Values distinct within each group and inside each member's allowed range.
    const struct Value {
        const char* name;
        std::int32_t ScriptData::*member;
        std::int32_t saved;
    } all[] = {
        {"KnobCheck.done", &ScriptData::knobCheck, 10},
        {"GuitarCheck.done", &ScriptData::guitarCheck, 11},
        {"ChairPattern.done", &ScriptData::chairCheck, 12},
        {"BlockArrowClick.once", &ScriptData::blockGame, 13},
        {"MorseCode.i", &ScriptData::MorseAudio, 14},
        {"LockerObjects.done", &ScriptData::doneCupboard, 15},
        {"SolutionItem.booksCount", &ScriptData::bookdone, 7},
        {"ShipAudio.i[1]", &ScriptData::shipi1, 17},
        {"ShipAudio.i[2]", &ScriptData::shipi2, 18},
        {"SolutionItem.piecesCount", &ScriptData::pieceDone, 3},
        {"PipeCheck.done", &ScriptData::waterDone, 1},  // drained or not
        {"SelectChapter.localNextChapter", &ScriptData::chapterOpen, 5},
        {"ReviewUI.reviewAskDone", &ScriptData::reviewDone, 1},
    };
    // Which values belong to which chapterName. Office has none, so its save must give a record of
    // zeros and its load must change nothing.
    const struct {
        const char* chapterName;
        std::vector<std::string> values;
    } groups[] = {
        {"House", {"KnobCheck.done", "GuitarCheck.done", "ChairPattern.done"}},
        {"Lab", {"BlockArrowClick.once"}},
        {"School", {"MorseCode.i", "LockerObjects.done", "SolutionItem.booksCount"}},
        {"Warehouse", {"ShipAudio.i[1]", "ShipAudio.i[2]", "SolutionItem.piecesCount"}},
        {"Hospital", {"PipeCheck.done"}},
        {"Main Menu", {"SelectChapter.localNextChapter", "ReviewUI.reviewAskDone"}},
        {"Office", {}},
    };
    auto& values = eng::ClassValues::instance();
    auto inGroup = [](const auto& group, const char* name) {
        return std::find(group.values.begin(), group.values.end(), name) != group.values.end();
    };
    ASSERT_TRUE(start("Puzzles"));
    for (const auto& group : groups) {
        SCOPED_TRACE(group.chapterName);
        // Enters the scene again for each group, and the saver is looked up only afterwards, so
        // the pointer belongs to the scene now loaded.
        ASSERT_TRUE(play("scene Puzzles"));
        auto* saver = ScriptDataToSave::scriptDataToSaveInstance.get();
        saver->chapterName = group.chapterName;
        // Sets the values of the other groups as well. If the saver captured one of those, its
        // member would be nonzero where expected has 0.
        for (const Value& v : all) values.write(v.name, std::to_string(v.saved));
        saver->OnSave();

        ScriptData expected;
        for (const Value& v : all)
            if (inGroup(group, v.name)) expected.*v.member = v.saved;
        // Every group saves to the same file, so each round replaces the record of the round
        // before.
        EXPECT_EQ(loadRecord<ScriptData>("PuzzleScript"), expected);

        // -1 is none of the saved numbers, so after the load a value still at -1 was left alone
        // and any other was applied.
        for (const Value& v : all) values.write(v.name, "-1");
        saver->OnLoad();
        for (const Value& v : all)
            EXPECT_EQ(values.read(v.name), inGroup(group, v.name) ? std::to_string(v.saved) : "-1") << v.name;
    }
    EXPECT_EQ(complaints(), "");
}

// A chapter class not written yet: its value is skipped, by name, and the rest carry on.
TEST_F(SceneState, AValueNoClassHasRegisteredIsSkippedWithALineNamingIt) {
    // A small table of its own instead of memberTable, with a first row whose class value doesn't
    // exist. The second row must work all the same, which shows that a skipped row doesn't end the
    // loop.
    const game::ScriptValueBinding rows[] = {
        {"House", &ScriptData::knobCheck, "Unwritten.done"},
        {"House", &ScriptData::guitarCheck, "GuitarCheck.done"},
    };
    game::GuitarCheck::done = 5;
    ScriptData captured;
    ScriptDataToSave::captureValues(rows, "House", captured);
    // knobCheck keeps its default of 0, because there was no value to capture for it.
    EXPECT_EQ(captured, (ScriptData{.guitarCheck = 5}));
    EXPECT_TRUE(logged("ScriptDataToSave: Unwritten.done is not a registered integer class-wide value; it is not saved"));

    eng::log::clearCaptured();
    ScriptDataToSave::applyValues(rows, "House", ScriptData{.guitarCheck = 7, .knobCheck = 8});
    EXPECT_EQ(game::GuitarCheck::done, 7);
    // The whole log is compared, so the row that worked must not have logged anything.
    EXPECT_EQ(complaints(),
              "ScriptDataToSave: Unwritten.done is not a registered integer class-wide value; its saved value is not "
              "applied\n");
}

// A save file is outside input: a saved value past what its class can hold is
// not applied, so a counter never starts beyond its end (and never overflows).
TEST_F(SceneState, ASavedValueOutOfItsRangeIsNotAppliedAndIsNamed) {
    constexpr std::int32_t kMax = INT32_MAX, kMin = INT32_MIN;
    // The cases sit on the edges of each range: booksCount takes 0 and 8 but refuses -1 and 9.
    // chapterOpen starts at 1, so even a plain 0 is refused there.
    const struct {
        const char* chapterName;
        const char* classValue;
        const char* member;
        std::int32_t saved;
        bool applied;
        const char* range;
    } cases[] = {
        {"School", "SolutionItem.booksCount", "bookdone", 0, true, ""},
        {"School", "SolutionItem.booksCount", "bookdone", 8, true, ""},
        {"School", "SolutionItem.booksCount", "bookdone", 9, false, "0..8"},
        {"School", "SolutionItem.booksCount", "bookdone", -1, false, "0..8"},
        {"Warehouse", "SolutionItem.piecesCount", "pieceDone", 4, true, ""},
        {"Warehouse", "SolutionItem.piecesCount", "pieceDone", 5, false, "0..4"},
        {"Warehouse", "SolutionItem.piecesCount", "pieceDone", kMax, false, "0..4"},
        {"Main Menu", "SelectChapter.localNextChapter", "chapterOpen", 1, true, ""},
        {"Main Menu", "SelectChapter.localNextChapter", "chapterOpen", 6, true, ""},
        {"Main Menu", "SelectChapter.localNextChapter", "chapterOpen", 0, false, "1..6"},
        {"Main Menu", "ReviewUI.reviewAskDone", "reviewDone", 0, true, ""},
        {"Main Menu", "ReviewUI.reviewAskDone", "reviewDone", 1, true, ""},
        {"Main Menu", "ReviewUI.reviewAskDone", "reviewDone", 2, false, "0..1"},
        // A value with no upper limit of its own still refuses a negative one.
        {"House", "GuitarCheck.done", "guitarCheck", kMax, true, ""},
        {"House", "GuitarCheck.done", "guitarCheck", -1, false, "0..2147483647"},
        {"Warehouse", "ShipAudio.i[1]", "shipi1", kMin, false, "0..2147483647"},
    };
    ASSERT_TRUE(start("Puzzles"));
    auto& values = eng::ClassValues::instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.classValue) + " " + std::to_string(c.saved));
        const auto row = std::find_if(ScriptDataToSave::memberTable.begin(), ScriptDataToSave::memberTable.end(),
                                      [&](const auto& r) { return r.classValue == c.classValue; });
        // Stops the test if the name has no row, since row is dereferenced right after.
        ASSERT_NE(row, ScriptDataToSave::memberTable.end());
        // None of the cases saves a 3, so reading 3 afterwards means the saved value was refused.
        // This write goes straight to the class value and isn't held to the saved range.
        ASSERT_TRUE(values.write(c.classValue, "3"));
        ScriptData record;
        record.*row->member = c.saved;
        eng::log::clearCaptured();
        // Applies only the row under test. With the full table, the zeros in the rest of the
        // record would be applied or complained about too.
        ScriptDataToSave::applyValues(std::span(row, 1), c.chapterName, record);
        EXPECT_EQ(values.read(c.classValue), c.applied ? std::to_string(c.saved) : "3");
        // An accepted value must log nothing. A refused one gives one line with the member, the
        // number, the range and the class value that was kept.
        EXPECT_EQ(complaints(), c.applied ? "" : "ScriptDataToSave: the saved " + std::string(c.member) + " " +
                                                     std::to_string(c.saved) + " is outside " + c.range + "; " +
                                                     c.classValue + " keeps its value\n");
    }
}

// Progress past the last chapter (an edited or future file) keeps every chapter
// open instead of falling back to the first.
TEST_F(SceneState, ASavedChapterProgressAboveTheLastChapterIsTakenAsTheLast) {
    ASSERT_TRUE(start("Puzzles"));
    const auto row = std::find_if(ScriptDataToSave::memberTable.begin(), ScriptDataToSave::memberTable.end(),
                                  [](const auto& r) { return r.member == &ScriptData::chapterOpen; });
    ASSERT_NE(row, ScriptDataToSave::memberTable.end());
    // The value just above the limit and the largest possible one are both taken as 6. Other
    // members refuse a value that is too large; this one is lowered to its limit.
    for (std::int32_t saved : {7, INT32_MAX}) {
        SCOPED_TRACE(saved);
        // Starts from 2, which is neither the limit nor a saved value, so a result of 6 can only
        // come from the load.
        ASSERT_TRUE(eng::ClassValues::instance().write("SelectChapter.localNextChapter", "2"));
        eng::log::clearCaptured();
        ScriptDataToSave::applyValues(std::span(row, 1), "Main Menu", ScriptData{.chapterOpen = saved});
        EXPECT_EQ(eng::ClassValues::instance().read("SelectChapter.localNextChapter"), "6");
        EXPECT_EQ(complaints(), "ScriptDataToSave: the saved chapterOpen " + std::to_string(saved) +
                                    " is above 6; it is taken as 6\n");
    }
}

TEST_F(SceneState, AnElementOfAClassWideArrayIsAddressedByItsIndex) {
    auto& values = eng::ClassValues::instance();
    // Sets the static array directly; no scene is needed, because class values are reached through
    // the registry by name.
    standin::ShipAudio::i = {4, 5, 6};
    EXPECT_EQ(values.read("ShipAudio.i[1]"), "5");
    EXPECT_TRUE(values.write("ShipAudio.i[2]", "9"));
    // Only the addressed element changed; its neighbours keep 4 and 5.
    EXPECT_EQ(standin::ShipAudio::i, (std::array<int, 3>{4, 5, 9}));
    EXPECT_EQ(values.read("ShipAudio.i"), "4,5,9") << "the whole array still reads as one";
    EXPECT_FALSE(values.write("ShipAudio.i", "1,2,3")) << "and is written element by element";
    // The array has three elements, so index 2 is the last. Reading index 3 gives an empty result
    // and no number.
    EXPECT_FALSE(values.read("ShipAudio.i[3]")) << "past the end";
}

}  // namespace
