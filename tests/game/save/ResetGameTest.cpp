// The options view's reset: the confirmation panel and the deletion of every
// listed save file, played on the menu fixture.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "StatePlay.h"
#include "game/save/ResetGame.h"
#include "game/save/SerializationManager.h"

namespace {

using game::SerializationManager;
using statetest::StatePlay;

class ResetGameTest : public StatePlay {
protected:
    // The menu lists six names and uses the first five; LabObjects, the fifth, has no file.
    void writeSaves() {
        // An ASSERT here leaves only this helper, not the calling test. Together the two loops
        // leave six files in the save folder, and "Stranger" is the one name the menu doesn't
        // list.
        for (const char* name : {"MenuObjects", "HouseObjects"}) ASSERT_TRUE(SerializationManager::Save(name, game::SaveData{}));
        for (const char* name : {"MenuScript", "HouseScript", "LabScript", "Stranger"})
            ASSERT_TRUE(SerializationManager::Save(name, game::ScriptData{.chapterOpen = 3}));
        std::ofstream(dataFolder() / "notes.save") << "not in the save folder";
    }
    static std::vector<std::string> saveFiles() {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(SerializationManager::saveFolder()))
            names.push_back(e.path().filename().string());
        // Directory iteration has no defined order, so the names are sorted to compare equal to
        // the literal lists in the tests.
        std::sort(names.begin(), names.end());
        return names;
    }
    // The panel opens and closes by scaling, so its local x scale shows its state: 0 means fully
    // closed.
    float panelWidth() { return object("Reset Panel").transform().localScale().x; }
};

// Goes through "No" first and "Yes" second on the same files, so the first half also proves that
// opening the panel deletes nothing.
TEST_F(ResetGameTest, YesDeletesEveryListedSaveAndNothingElseNoKeepsThemAll) {
    ASSERT_TRUE(start("Menu"));
    writeSaves();
    const std::vector<std::string> all = saveFiles();

    ASSERT_TRUE(play("press \"Reset Button\"\nwait 0.25\nexpect active Dim"));
    EXPECT_FLOAT_EQ(panelWidth(), 15.49411f);
    ASSERT_TRUE(play("press \"No Button\"\nwait 0.25\nexpect inactive Dim"));
    EXPECT_FLOAT_EQ(panelWidth(), 0);
    EXPECT_EQ(saveFiles(), all);

    ASSERT_TRUE(play("tap \"Reset Box\"\nwait 0.25\nexpect active Dim\npress \"Yes Button\"\nwait 0.25\nexpect inactive Dim"));
    EXPECT_FLOAT_EQ(panelWidth(), 0);
    // LabScript is the sixth listed name and only five are used, so it stays along with the
    // unlisted Stranger.
    EXPECT_EQ(saveFiles(), (std::vector<std::string>{"LabScript.save", "Stranger.save"}));
    EXPECT_TRUE(std::filesystem::exists(dataFolder() / "notes.save"));
    EXPECT_EQ(complaints(), "") << "a missing file is skipped quietly";
}

// With 2, only MenuObjects and MenuScript go, as they head the list. With 12, the count is cut to
// the six listed names, so LabScript goes too and one line reports the mismatch.
TEST_F(ResetGameTest, TotalfilesChoosesHowManyNamesAreUsedAndNeverReadsPastTheList) {
    const struct {
        int totalfiles;
        std::vector<std::string> left;
        std::string says;
    } cases[] = {
        {0, {"HouseObjects.save", "HouseScript.save", "LabScript.save", "MenuObjects.save", "MenuScript.save",
             "Stranger.save"}, ""},
        {2, {"HouseObjects.save", "HouseScript.save", "LabScript.save", "Stranger.save"}, ""},
        {12, {"Stranger.save"},
         "/Reset Box: ResetGame.totalfiles is 12 but 6 save names are listed; those are deleted\n"},
    };
    ASSERT_TRUE(start("Menu"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.totalfiles);
        // Each case starts from the full set of files again. The log is cleared after writing
        // them, so complaints() holds only what ResetSaveGame itself logged.
        std::filesystem::remove_all(SerializationManager::saveFolder());
        writeSaves();
        eng::log::clearCaptured();
        auto* reset = game::ResetGame::resetGameInstance.get();
        reset->totalfiles = c.totalfiles;
        reset->ResetSaveGame();
        EXPECT_EQ(saveFiles(), c.left);
        EXPECT_EQ(complaints(), c.says);
    }
}

}  // namespace
