// The clue log, played through taps: a clue is noted once it has really been
// seen (the close-up open, the cover moved), a caption once it has shown, each
// once, in pages, newest last; the log outlives a restart and the reset
// forgets it. The chapters' walkthroughs note their books' clues.
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "../chapters/house/HousePlay.h"
#include "TestFolders.h"
#include "engine/App.h"
#include "engine/ClassValues.h"
#include "engine/Image.h"
#include "engine/RecordStore.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "game/audio/Captions.h"
#include "game/hints/ClueLog.h"

namespace clues_test {
namespace {

using game::ClueLog;

// Built from the source folder, so the fixture room is found whatever directory the tests are
// started in.
const std::filesystem::path kRoom = std::filesystem::path(EQ_SOURCE_DIR) / "tests/game/hints/clues";
// The words of an empty log, matched to the letter here and in each real chapter below. An empty
// log still counts as one page, so shown() gives these words followed by " | Page 1 of 1".
constexpr const char* kNothingYet = "Nothing yet. Codes, notes and pictures you look at, and what you hear, are noted here.";

// Each Room starts the game on the data folder it is given. A second Room on the same folder plays
// a restart, and the tests put the first one in a block of its own so that it is gone by then.
struct Room : testsupport::FixturePlay {
    explicit Room(std::filesystem::path data)
        : FixturePlay(kRoom, "Clues", std::move(data), testsupport::resetAllClassValues) {}

    // The name is a child of the log's panel. Its Text is read without a check, so the child has
    // to exist and carry one.
    std::string text(const char* name) { return find(std::string("/Side Canvas/Clue Log/Clue Panel/") + name).get<eng::Text>()->text; }
    // The picture the open log shows beside its words; none when its image is off.
    std::string picture() {
        // The enabled flag decides before the name does: a picture name left on an image that is
        // switched off counts as no picture.
        const auto& image = find("/Side Canvas/Clue Log/Clue Panel/Picture").get<eng::Image>();
        return image->enabled ? image->picture : "";
    }
    // What the open log shows, its page number and picture; the log is closed again after.
    std::string shown() {
        // Opens the log by its button, so it has to be closed when this is called. A fresh opening
        // shows the newest page, which is why results further down begin at "Page 2 of 2" or "Page
        // 4 of 4". The third part appears only with a picture, as in "words | Page 2 of 2 | Safe
        // Card".
        press("Clues Button");
        std::string out = text("Words") + " | " + text("Page") + (picture().empty() ? "" : " | " + picture());
        press("Close Log");
        return out;
    }
};

TEST(ClueLog, AClueIsNotedOnceItHasReallyBeenSeenAndOnlyOnce) {
    Room room(testsupport::freshDataFolder("clues"));
    ASSERT_TRUE(room.started);
    room.wait(0.5f);
    EXPECT_EQ(room.shown(), std::string(kNothingYet) + " | Page 1 of 1")
        << "the drawer's note shows from the room, but only the close-up makes it readable";

    room.tap("Drawer");
    room.wait(0.5f);
    EXPECT_EQ(room.shown(), std::string(kNothingYet) + " | Page 1 of 1") << "nothing is read while the camera flies";
    // With the half second before it this makes 1.2 s since the tap, enough for the camera to
    // arrive. The same 1.2 s follows the later taps and pinches, so that each flight is over
    // before the next step.
    room.wait(0.7f);
    EXPECT_EQ(room.shown(), "\u2022 Note in the drawer: 4 7 1 9 | Page 1 of 1");
    room.run("pinch");
    room.wait(1.2f);

    room.tap("Safe");
    room.wait(1.2f);
    // Counts the entries directly instead of opening the log: still the drawer's note alone,
    // although the safe's close-up is now open. The code is noted after the door has been tapped.
    ASSERT_EQ(room.world().findFirst<ClueLog>()->entries().size(), 1u) << "the safe's door still hides its code";
    room.tap("Safe Door");
    room.wait(1.2f);
    room.run("pinch");
    room.wait(1.2f);
    // A second look at a note already in the log. If it were noted again, it would become the
    // newest entry and the safe's code would not be on the last page.
    room.tap("Drawer");
    room.wait(1.2f);
    EXPECT_EQ(room.shown(), "\u2022 Inside the safe: 2 8 6 2 | Page 2 of 2 | Safe Card")
        << "the newest on a page of its own, with its picture";
    room.press("Clues Button");
    room.press("Previous Page");
    EXPECT_EQ(room.text("Words"), "\u2022 Note in the drawer: 4 7 1 9") << "the drawer's note once; the sign out of sight never";
    EXPECT_EQ(room.picture(), "");
}

TEST(ClueLog, ACaptionShownIsNotedAndTheLogOutlivesARestartUntilTheReset) {
    const std::filesystem::path data = testsupport::freshDataFolder("clues");
    {
        Room room(data);
        // With captions off the bell still rings, but its words do not show, so there is nothing
        // to note.
        game::Captions::setCaptionsOn(false);
        room.tap("Bell");
        room.wait(1);
        EXPECT_EQ(room.shown(), std::string(kNothingYet) + " | Page 1 of 1") << "a caption that never showed";
        game::Captions::setCaptionsOn(true);
        room.tap("Bell", 2);
        room.wait(1);
        room.tap("Bell");
        room.wait(1);
        EXPECT_EQ(room.shown(), "\u2022 Three rings: 3 | Page 1 of 1") << "once, however often it rings";
    }
    {
        // The same data folder with a new world: what the log shows now can only have come from
        // the store.
        Room again(data);
        again.wait(0.2f);
        EXPECT_EQ(again.shown(), "\u2022 Three rings: 3 | Page 1 of 1") << "kept in the settings store across a restart";
        again.press("Reset Button");
        again.wait(0.3f);
        again.press("Reset Yes");
        // The reset removes the key itself; an empty list left under it would fail here.
        EXPECT_FALSE(eng::settings::hasKey(ClueLog::kSettingKey));
        EXPECT_EQ(again.shown(), std::string(kNothingYet) + " | Page 1 of 1") << "the reset forgets it at once";
    }
    // A third start on the same folder, to show that the reset reached the store and did not just
    // empty the log that was running.
    Room afterReset(data);
    afterReset.wait(0.2f);
    EXPECT_EQ(afterReset.shown(), std::string(kNothingYet) + " | Page 1 of 1");
    EXPECT_TRUE(!std::filesystem::exists(data / "emberquay") || std::filesystem::is_empty(data / "emberquay"))
        << "nothing of the log went into the save folder";
}

TEST(ClueLog, CaptionsHeardInARowMakeOneEntryInTheirOrder) {
    Room room(testsupport::freshDataFolder("clues"));
    room.tap("Bell");
    // One second between two captions keeps them in the same run; the waits of three seconds below
    // end it. The log joins the captions of a run with a comma and two spaces.
    room.wait(1);
    room.tap("Chime");
    room.press("Clues Button");
    EXPECT_EQ(room.text("Words"), "\u2022 Three rings: 3,  Two chimes: 2") << "an open log shows the run as it grows";
    room.press("Close Log");
    room.wait(3);
    room.tap("Chime");
    room.wait(3);
    // Bell and then chime once more, the same run as the first. It adds no third entry and does
    // not move the first one behind the lone chime.
    room.tap("Bell");
    room.wait(1);
    room.tap("Chime");
    room.wait(3);
    EXPECT_EQ(room.shown(), "\u2022 Three rings: 3,  Two chimes: 2\n\u2022 Two chimes: 2 | Page 1 of 1")
        << "a pause ends a run; a run heard before is kept once, where it came first";
}

// The store as an earlier run left it, written before the room starts.
void storeBefore(const std::filesystem::path& data, const std::string& value) {
    // The path is set first because the settings belong to the data folder: the value has to land
    // in the store that the Room on this folder will read.
    eng::app::setPersistentDataPath(data);
    eng::settings::setString(ClueLog::kSettingKey, value);
}

TEST(ClueLog, PagesOfFiveFromTheNewestAPictureAloneAndOnlyThisChaptersEntries) {
    const std::filesystem::path data = testsupport::freshDataFolder("clues");
    // A caption is stored as its own words, a clue by its name in the book: "Note" comes out as
    // "Note in the drawer: 4 7 1 9". A name the book does not have is passed over, so of the nine
    // entries under "Clues" eight are shown.
    storeBefore(data, R"({"House": [{"caption": "the House's own"}],
                         "Clues": [{"caption": "1"}, {"caption": "2"}, {"caption": "3"}, {"caption": "4"},
                                   {"caption": "5"}, {"caption": "6"}, {"clue": "Safe Code", "picture": "Safe Card"},
                                   {"clue": "Note"}, {"clue": "No Longer In The Book"}]})");
    Room room(data);
    room.press("Clues Button");
    struct Step {
        const char* press;  // the button pressed before, or none
        const char* words;
        const char* page;
        const char* picture;
    };
    // Each step starts from the page the last one left. Counted back from the newest, the note
    // stands alone because the entry before it has a picture and takes page 3 for itself. Captions
    // 6 to 2 fill page 2 with five, and caption 1 is left over for page 1. Next on the last page
    // and Previous on the first change nothing.
    const Step steps[] = {
        {nullptr, "\u2022 Note in the drawer: 4 7 1 9", "Page 4 of 4", ""},
        {"Next Page", "\u2022 Note in the drawer: 4 7 1 9", "Page 4 of 4", ""},
        {"Previous Page", "\u2022 Inside the safe: 2 8 6 2", "Page 3 of 4", "Safe Card"},
        {"Previous Page", "\u2022 2\n\u2022 3\n\u2022 4\n\u2022 5\n\u2022 6", "Page 2 of 4", ""},
        {"Previous Page", "\u2022 1", "Page 1 of 4", ""},
        {"Previous Page", "\u2022 1", "Page 1 of 4", ""},
    };
    for (const Step& step : steps) {
        if (step.press) room.press(step.press);
        EXPECT_EQ(room.text("Words"), step.words) << (step.press ? step.press : "opened");
        EXPECT_EQ(room.text("Page"), step.page);
        EXPECT_EQ(room.picture(), step.picture);
    }
    room.press("Close Log");
    room.tap("Bell");
    room.wait(1);
    // The note's page has room for four more, so the new caption joins it and the count stays at
    // four pages.
    EXPECT_EQ(room.shown(), "\u2022 Note in the drawer: 4 7 1 9\n\u2022 Three rings: 3 | Page 4 of 4") << "a newcomer goes last";
    // Looked up after the bell's caption was added, so the House's entry has come through a
    // rewrite of the setting and not merely a read.
    EXPECT_NE(eng::settings::getString(ClueLog::kSettingKey).find("the House's own"), std::string::npos)
        << "another chapter's log is kept as it was";
}

TEST(ClueLog, ADamagedStoredLogStartsEmptyAndIsWrittenAfresh) {
    const std::filesystem::path data = testsupport::freshDataFolder("clues");
    struct Case {
        const char* stored;
        bool unreadable;  // said in the log; entries of the wrong kind are passed over quietly
    };
    // The first two cannot be read as a whole, one cut short and one a list where an object
    // belongs, and give the warning. In the other two the outer object is sound and only what lies
    // under "Clues" has the wrong kind. The folder is shared, and storeBefore replaces what the
    // last case left.
    for (const Case c : {Case{"{\"Clues\": [", true}, Case{"[1, 2]", true}, Case{R"({"Clues": "not a list"})", false},
                         Case{R"({"Clues": [7, {"clue": 3}]})", false}}) {
        storeBefore(data, c.stored);
        Room room(data);
        room.tap("Bell");
        room.wait(1);
        EXPECT_EQ(room.shown(), "\u2022 Three rings: 3 | Page 1 of 1") << c.stored;
        // Compares the stored text itself, without spaces, so a change in how the log writes its
        // entries shows up here too.
        EXPECT_NE(eng::settings::getString(ClueLog::kSettingKey).find(R"("Clues":[{"caption":"Three rings: 3"}])"),
                  std::string::npos) << c.stored;
        // Compared with the flag, so the quiet cases also fail if the warning does appear.
        EXPECT_EQ(room.logged("The stored clue log (setting \"Clue Log\") cannot be read; it starts again empty",
                              eng::LogLevel::Warning), c.unreadable) << c.stored;
    }
}

// A chapter's walkthrough line by line: the clues noted, read off the log
// until the chapter ends, and the words of every clue its book lists.
struct Noted {
    // The log's entries after the last line that left the chapter still running.
    std::vector<std::string> noted;
    // Stays empty when the scene has no records or no book; the caller has to check for that.
    std::vector<std::string> book;
};
// Plays the real content from a fresh data folder, so nothing noted by an earlier chapter is in
// the log.
Noted notedAlong(const char* scene, const char* script, void (*resetValues)()) {
    testsupport::FixturePlay p(std::filesystem::path(EQ_SOURCE_DIR) / "content", scene,
                               testsupport::freshDataFolder("clues"), resetValues);
    Noted out;
    if (auto* records = p.world().scenes().records())
        if (const auto* book = records->find<game::ClueBook>(game::ClueBook::idFor(scene)))
            for (const game::Clue& clue : book->clues) out.book.push_back(clue.words);
    std::ifstream file(std::filesystem::path(EQ_SOURCE_DIR) / "content/scripts" / script);
    for (std::string line; std::getline(file, line);) {
        p.run(line);
        // Comes before the log is read: once the script has moved on to another scene, findFirst
        // would no longer give this chapter's log. The entries copied after the line before are
        // then the final ones.
        if (testing::Test::HasFatalFailure() || p.world().scenes().activeSceneName() != scene) break;
        out.noted = p.world().findFirst<ClueLog>()->entries();
    }
    return out;
}

TEST(ChapterClues, TheHousesWalkthroughNotesEveryClueInTheOrderSeen) {
    // The order is that of seeing, not of numbering: the drawers come as 3, 1, 2, 4. The radio's
    // six notes are captions heard in one run and so make a single entry.
    const std::vector<std::string> expected = {
        "Side-table drawer 3 (opened first): the card reads 2",
        "Side-table drawer 1 (opened second): the card reads 8",
        "Side-table drawer 2 (opened third): the card reads 6",
        "Side-table drawer 4 (opened last): the card reads 2",
        "The TV's picture: six numbered chairs round the table; chairs 2, 4 and 5 pulled OUT",
        "Above the bed, with the light off: arrow 1 points left, 2 right, 3 up, 4 down",
        "The stove's knobs: marks round each, 1 up, 2 left, 3 down, 4 right",
        "The study's picture frame: a photo of a radio, \"Tapes go in the bedroom radio\"",
        "The tape in the bedroom radio: A B D e E G",
        "\u266a A,  \u266a B,  \u266a D,  \u266a e,  \u266a E,  \u266a G",  // the radio's tune; the plucks after it add nothing
        "The guitar's strings, thick to thin: E A D G B e",
    };
    // The whole list is compared, so an entry too many, one missing or two swapped all fail.
    EXPECT_EQ(notedAlong("House", "house.run", testsupport::resetAllClassValues).noted, expected);
}

TEST(ChapterClues, EveryChaptersSidePanelOpensItsLogAndClosesIt) {
    for (const char* scene : {"House", "Lab", "School", "Office", "Warehouse", "Hospital"}) {
        testsupport::FixturePlay p(std::filesystem::path(EQ_SOURCE_DIR) / "content", scene,
                                   testsupport::freshDataFolder("clues"), testsupport::resetAllClassValues);
        p.wait(4);
        p.press("Start Button");
        p.wait(8.5f);  // the description page goes behind the curtain
        p.press("Clues Button");
        const auto* log = p.world().findFirst<ClueLog>();
        // The log's panel and words are wired in each chapter's own content, so they are checked
        // before they are used below.
        ASSERT_TRUE(log && log->panel && log->words) << scene;
        EXPECT_TRUE(log->panel->activeInHierarchy()) << scene;
        EXPECT_EQ(log->words->text, kNothingYet) << scene;
        p.press("Close Log");
        EXPECT_FALSE(log->panel->activeInHierarchy()) << scene;
        EXPECT_EQ(testsupport::FixturePlay::complaints().find("ClueLog"), std::string::npos) << scene << "\n"
                                                                                           << testsupport::FixturePlay::complaints();
    }
}

// Every clue a chapter's book lists is one its walkthrough comes to see: the
// book names what the player really looks at, and it shows as the book says.
TEST(ChapterClues, EachWalkthroughNotesEveryClueOfItsBook) {
    auto resetAll = [] { eng::ClassValues::instance().resetAll(); };
    // The House is not in this list because the test of its walkthrough above already compares its
    // full log.
    const std::pair<const char*, const char*> chapters[] = {
        {"Lab", "lab.run"}, {"School", "school.run"}, {"Office", "office.run"},
        {"Warehouse", "warehouse.run"}, {"Hospital", "hospital.run"}};
    for (const auto& [scene, script] : chapters) {
        const Noted n = notedAlong(scene, script, resetAll);
        // Without this a chapter lacking its book would pass, as the loop below would have nothing
        // to look for.
        EXPECT_FALSE(n.book.empty()) << scene << " has its clue book";
        // Asks only that the book's words are somewhere in the log. Order is left open, and so are
        // further entries such as captions.
        for (const std::string& words : n.book)
            EXPECT_NE(std::find(n.noted.begin(), n.noted.end(), words), n.noted.end())
                << scene << ": \"" << words << "\" was never noted; noted were:\n" << testing::PrintToString(n.noted);
    }
}

}  // namespace
}  // namespace clues_test
