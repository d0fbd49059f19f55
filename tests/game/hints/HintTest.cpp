// The hint button's steps: a book's faults named at load, tiers one at a time
// with a wait between them, the walkthrough only after the answer, and the
// chapters' hints offered along their own walkthroughs.
#include <fstream>
#include <sstream>

#include "../chapters/house/HousePlay.h"
#include "engine/App.h"
#include "engine/ClassValues.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "game/hints/Hint.h"
#include "game/hints/HintBook.h"
#include "game/hints/WalkthroughPage.h"

namespace hints_test {
namespace {

using game::HintBook;
using game::PuzzleHint;

// The words of the tiers do not matter to the checks, only how many there are. Three is the number
// a sound book needs, so a test passes another number just to break that rule.
PuzzleHint hint(std::string name, std::string solved, std::vector<std::string> needs = {}, int tiers = 3) {
    return {std::move(name), std::move(solved), std::move(needs), std::vector<std::string>(tiers, "words")};
}

// Each Play gets a fresh data folder, so no tier reached in one test carries over to the next.
struct Play : testsupport::FixturePlay {
    Play(const std::filesystem::path& content, const char* scene, void (*resetValues)() = testsupport::resetAllClassValues)
        : FixturePlay(content, scene, testsupport::freshDataFolder("hints"), resetValues) {}

    std::string words() { return find("/Hint Canvas/Hint Panel/Hint Words").get<eng::Text>()->text; }
    // Hides the wait of FixturePlay and goes through the script command instead.
    void wait(float seconds) { run("wait " + std::to_string(seconds)); }
    // The panel grows for a fifth of a second before its buttons take taps.
    void open() {
        press("Hint Button");
        wait(0.3f);
    }
};

const std::filesystem::path kRoom = std::filesystem::path(EQ_SOURCE_DIR) / "tests/game/hints/fixtures";

TEST(HintBookProblems, EachFaultNamesItsPuzzle) {
    Play room(kRoom, "Hints");  // the game's class-wide values, registered by a running game
    // Stands in for the scene and knows one object, "Lamp". That makes "Lamb" an unknown name
    // without a second fixture.
    auto exists = [](const std::string& name) { return name == "Lamp"; };
    struct Case {
        const char* what;
        std::vector<PuzzleHint> puzzles;
        std::string problem;  // empty: the book is sound
    };
    // Each broken book has a single fault. A need has to name an earlier hint: in "a need met
    // later" B is in the book, but after A, and that counts as a fault just as an unknown name
    // does.
    const Case cases[] = {
        {"sound", {hint("A", "on Lamp"), hint("B", "off Lamp", {"A"})}, ""},
        {"a class-wide value", {hint("A", "value PlayerController.inFocus 0")}, ""},
        {"alternatives", {hint("A", "on Lamp or value PlayerController.inFocus 1")}, ""},
        {"a broken alternative", {hint("A", "on Lamp or lit Lamp")}, "cannot read its condition"},
        {"an unknown kind", {hint("A", "lit Lamp")}, "hint \"A\": cannot read its condition \"lit Lamp\""},
        {"an unknown value", {hint("A", "value Knob.inFocus 1")}, "hint \"A\": cannot read its condition \"value Knob.inFocus 1\""},
        {"a value without its text", {hint("A", "value PlayerController.inFocus")}, "cannot read its condition"},
        {"an unknown object", {hint("A", "on Lamb")}, "hint \"A\": names no object of the scene: \"Lamb\""},
        {"two tiers", {hint("A", "on Lamp", {}, 2)}, "hint \"A\": has 2 tiers, not 3"},
        {"a need met later", {hint("A", "on Lamp", {"B"}), hint("B", "on Lamp")}, "hint \"A\": needs \"B\", which no earlier hint is"},
        {"an unknown need", {hint("A", "on Lamp", {"C"})}, "needs \"C\""},
        {"a name used twice", {hint("A", "on Lamp"), hint("A", "off Lamp")}, "hint \"A\": is named twice"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> found = HintBook{c.puzzles}.problems(exists);
        if (c.problem.empty()) {
            EXPECT_TRUE(found.empty()) << c.what << ": " << (found.empty() ? "" : found.front());
            continue;
        }
        // Exactly one problem: a fault must not be reported twice or set off a second complaint.
        // The text is then searched for as a part, so a case may give only the words that matter
        // to it.
        ASSERT_EQ(found.size(), 1u) << c.what;
        EXPECT_NE(found.front().find(c.problem), std::string::npos) << c.what << ": " << found.front();
    }
}

TEST(HintTiers, OneTierAtATimeThenTheWalkthroughThenTheNextPuzzle) {
    Play p(kRoom, "Hints");
    ASSERT_TRUE(p.started);
    p.open();
    EXPECT_EQ(p.words(), "The room is dark.\n\nAnother hint in 20 s.") << "the first tier at once";
    // Together with the 0.3 s in open() this makes 5 s, so 15 of the 20 remain. Pressing Yes too
    // early brings the count up to date and gives no new tier.
    p.wait(4.7f);
    p.press("Hint Yes");
    EXPECT_EQ(p.words(), "The room is dark.\n\nAnother hint in 15 s.") << "the next tier waits";
    p.press("Hint No");
    // The clock runs on while the panel is closed: 5 s and 15.5 s pass the 20, and the panel then
    // offers the next tier but does not show it by itself.
    p.wait(15.5f);
    p.open();
    EXPECT_EQ(p.words(), "The room is dark.\n\nAnother hint?") << "closing the panel moves nothing on";
    p.press("Hint Yes");
    EXPECT_EQ(p.words(), "The switch is by the door.\n\nAnother hint in 20 s.");
    p.wait(20.5f);
    // Links are counted from here, so any opened earlier in the same process do not matter.
    const std::size_t links = eng::app::openedLinks().size();
    // The third tier is the last. No wait follows it, and the next Yes asks for the walkthrough.
    p.press("Hint Yes");
    EXPECT_EQ(p.words(), "Tap the switch.\n\nStill stuck? Watch the walkthrough?");
    EXPECT_EQ(eng::app::openedLinks().size(), links) << "no link before the last tier";
    p.press("Hint Yes");
    // The link opens a moment after the answer, not in the same frame, so the count is read after
    // a pause.
    p.wait(1.2f);
    ASSERT_EQ(eng::app::openedLinks().size(), links + 1) << "the walkthrough after the answer";
    EXPECT_EQ(eng::app::openedLinks().back(), "https://example.org/walkthrough/hints");

    // Solving the lamp reaches the box, which starts from its own first tier.
    p.find("/Lamp Light").setActive(true);
    p.open();
    EXPECT_EQ(p.words(), "The box can be opened.\n\nAnother hint in 20 s.");
    p.press("Hint No");
    // Changing the object directly is enough to solve the puzzle: the book judges by the state of
    // the scene, not by how the player got there.
    p.find("/Box Lid").setActive(false);
    p.wait(0.5f);
    p.open();
    EXPECT_EQ(p.words(), "Still stuck? Watch the walkthrough?") << "nothing left to hint: the walkthrough";
}

TEST(WalkthroughPage, StepsGroupByRoomAndTheAnswerIsFoldedAway) {
    // Holds each kind of line the page has to tell apart: the opening block, a block before any
    // room, a block of two lines, one whose colon names no room, a "##" marker and the commands
    // themselves.
    const char* script = R"(# What this script is for: left out.
# It goes on a second line.
wait 4

# The car drives up.
wait 1
# Outside: the key by the pot
# opens the door.
tap Key
# The picture: chairs <2> & 4.
tap Door
## a part marker, not a step
# Hall: the second key.
tap Key2
)";
    // One puzzle with three distinct tiers in place of the filler words, so each can be found in
    // the page by its text.
    HintBook book{{hint("Door", "on Lamp")}};
    book.puzzles[0].tiers = {"A nudge.", "Look by the pot.", "Use the key on the door."};
    const std::string page = game::walkthroughPage("House", script, &book);
    // Gives the place of a text in the page, or npos when it is absent, so the same call serves
    // for presence and for order.
    auto at = [&](const char* text) { return page.find(text); };
    EXPECT_EQ(at("What this script is for"), std::string::npos);
    EXPECT_EQ(at("a part marker"), std::string::npos);
    EXPECT_NE(at("<li>The car drives up.</li>"), std::string::npos) << "a step before any room";
    EXPECT_NE(at("<h3>Outside</h3>\n<ol>\n<li>The key by the pot opens the door.</li>\n"
                  "<li>The picture: chairs &lt;2&gt; &amp; 4.</li>\n</ol>"), std::string::npos)
        << "a block's lines join; \"The ...:\" stays in the room; the text is escaped\n" << page;
    EXPECT_NE(at("<h3>Hall</h3>"), std::string::npos);
    // The earlier tiers stand in the open; the last one is the answer and sits inside the fold.
    EXPECT_LT(at("Look by the pot."), at("<details><summary>Show the answer</summary><p>Use the key on the door."));
    EXPECT_LT(at("<h2>Puzzle by puzzle"), at("<h2>The whole way through"));
}

TEST(WalkthroughPage, TheHouseHintOpensItsOwnPageAndNothingOutsideTheContent) {
    Play p(std::filesystem::path(EQ_SOURCE_DIR) / "content", "House");
    p.run("wait 4");
    p.press("Start Button");
    p.wait(8.5f);
    const std::size_t before = eng::app::openedLinks().size();
    p.press("Hint Button");
    const char* yes = "/Chapter UI/Chapter Buttons/Hint Panel/Yes Button";
    // The first tier shows as soon as the panel opens, so two more are needed, each after its full
    // wait. The Yes after the loop is then the one that asks for the walkthrough.
    for (int tier = 2; tier <= 3; ++tier) {
        p.wait(game::Hint::kTierWait + 0.5f);
        p.press(yes);
    }
    p.press(yes);
    p.wait(game::Hint::kLinkDelay + 0.2f);
    ASSERT_EQ(eng::app::openedLinks().size(), before + 1);
    // The House's page is named relative to the content folder, with a "content:" prefix, where
    // the fixture's book above gives a web address.
    EXPECT_EQ(eng::app::openedLinks().back(), "content:walkthrough/house.html");
    // A path climbing out of the content, an absolute one, a page that does not exist and an empty
    // name are all refused, and the count below shows that none was recorded as opened.
    for (const char* outside : {"../README.md", "/etc/passwd", "walkthrough/none.html", ""})
        EXPECT_FALSE(eng::app::openContentPage(outside)) << outside;
    EXPECT_EQ(eng::app::openedLinks().size(), before + 1);
}

// A chapter's walkthrough, line by line: the hint on offer is always an
// unsolved puzzle and moves through the book in order, never back.
void expectHintsFollow(const char* scene, const char* script, void (*resetValues)()) {
    Play p(std::filesystem::path(EQ_SOURCE_DIR) / "content", scene, resetValues);
    ASSERT_TRUE(p.started);
    const game::Hint* button = p.world().findFirst<game::Hint>();
    // Both are checked before the book is taken by reference below; a button without a book ends
    // the test here with the scene's name.
    ASSERT_TRUE(button && button->hints) << "the " << scene << "'s hint button has its book";
    const HintBook& book = *button->hints;

    std::ifstream file(std::filesystem::path(EQ_SOURCE_DIR) / "content/scripts" / script);
    std::vector<std::string> offered;
    for (std::string line; std::getline(file, line);) {
        p.run(line);
        if (testing::Test::HasFatalFailure()) return;
        // Once the script has left the chapter, the book's conditions would be asked of another
        // scene's objects.
        if (p.world().scenes().activeSceneName() != scene) break;
        const PuzzleHint* next = book.next(p.world());
        // No puzzle on offer means the book has nothing left to hint at, so there is nothing to
        // record for this line.
        if (!next) continue;
        EXPECT_FALSE(HintBook::isSolved(*next, p.world())) << next->puzzle << " after: " << line;
        // Recorded only when it changes, as one puzzle stays on offer over many lines. Going back
        // would still show: A, B, A is kept as three entries and does not match the book's A, B.
        if (offered.empty() || offered.back() != next->puzzle) offered.push_back(next->puzzle);
    }
    std::vector<std::string> inOrder;
    for (const PuzzleHint& h : book.puzzles) inOrder.push_back(h.puzzle);
    EXPECT_EQ(offered, inOrder) << "each puzzle offered in turn, none skipped, none offered again";
}

TEST(ChapterHints, TheHintOnOfferFollowsTheHousesWalkthroughPuzzleByPuzzle) {
    expectHintsFollow("House", "house.run", testsupport::resetAllClassValues);
}

TEST(ChapterHints, TheHintOnOfferFollowsTheLabsWalkthroughPuzzleByPuzzle) {
    // The lambda captures nothing, so it can be passed as the plain function pointer that the play
    // takes.
    expectHintsFollow("Lab", "lab.run", [] { eng::ClassValues::instance().resetAll(); });
}

TEST(ChapterHints, TheHintOnOfferFollowsTheOfficesWalkthroughPuzzleByPuzzle) {
    expectHintsFollow("Office", "office.run", [] { eng::ClassValues::instance().resetAll(); });
}

TEST(ChapterHints, TheHintOnOfferFollowsTheSchoolsWalkthroughPuzzleByPuzzle) {
    expectHintsFollow("School", "school.run", [] { eng::ClassValues::instance().resetAll(); });
}

TEST(ChapterHints, TheHintOnOfferFollowsTheHospitalsWalkthroughPuzzleByPuzzle) {
    expectHintsFollow("Hospital", "hospital.run", [] { eng::ClassValues::instance().resetAll(); });
}

}  // namespace
}  // namespace hints_test
