// The hint button's steps: a book's faults named at load, tiers one at a time
// with a wait between them, the walkthrough only after the answer, and the
// House's hints offered along the House's own walkthrough.
#include <fstream>
#include <sstream>

#include "../chapters/house/HousePlay.h"
#include "engine/App.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "game/hints/Hint.h"
#include "game/hints/HintBook.h"

namespace hints_test {
namespace {

using game::HintBook;
using game::PuzzleHint;

PuzzleHint hint(std::string name, std::string solved, std::vector<std::string> needs = {}, int tiers = 3) {
    return {std::move(name), std::move(solved), std::move(needs), std::vector<std::string>(tiers, "words")};
}

struct Play : testsupport::FixturePlay {
    Play(const std::filesystem::path& content, const char* scene)
        : FixturePlay(content, scene, testsupport::freshDataFolder("hints"), housetest::resetClassValues) {}

    std::string words() { return find("/Hint Canvas/Hint Panel/Hint Words").get<eng::Text>()->text; }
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
    auto exists = [](const std::string& name) { return name == "Lamp"; };
    struct Case {
        const char* what;
        std::vector<PuzzleHint> puzzles;
        std::string problem;  // empty: the book is sound
    };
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
        ASSERT_EQ(found.size(), 1u) << c.what;
        EXPECT_NE(found.front().find(c.problem), std::string::npos) << c.what << ": " << found.front();
    }
}

TEST(HintTiers, OneTierAtATimeThenTheWalkthroughThenTheNextPuzzle) {
    Play p(kRoom, "Hints");
    ASSERT_TRUE(p.started);
    p.open();
    EXPECT_EQ(p.words(), "The room is dark.\n\nAnother hint in 20 s.") << "the first tier at once";
    p.wait(4.7f);
    p.press("Hint Yes");
    EXPECT_EQ(p.words(), "The room is dark.\n\nAnother hint in 15 s.") << "the next tier waits";
    p.press("Hint No");
    p.wait(15.5f);
    p.open();
    EXPECT_EQ(p.words(), "The room is dark.\n\nAnother hint?") << "closing the panel moves nothing on";
    p.press("Hint Yes");
    EXPECT_EQ(p.words(), "The switch is by the door.\n\nAnother hint in 20 s.");
    p.wait(20.5f);
    const std::size_t links = eng::app::openedLinks().size();
    p.press("Hint Yes");
    EXPECT_EQ(p.words(), "Tap the switch.\n\nStill stuck? Watch the walkthrough?");
    EXPECT_EQ(eng::app::openedLinks().size(), links) << "no link before the last tier";
    p.press("Hint Yes");
    p.wait(1.2f);
    ASSERT_EQ(eng::app::openedLinks().size(), links + 1) << "the walkthrough after the answer";
    EXPECT_EQ(eng::app::openedLinks().back(), "https://example.org/walkthrough/hints");

    // Solving the lamp reaches the box, which starts from its own first tier.
    p.find("/Lamp Light").setActive(true);
    p.open();
    EXPECT_EQ(p.words(), "The box can be opened.\n\nAnother hint in 20 s.");
    p.press("Hint No");
    p.find("/Box Lid").setActive(false);
    p.wait(0.5f);
    p.open();
    EXPECT_EQ(p.words(), "Still stuck? Watch the walkthrough?") << "nothing left to hint: the walkthrough";
}

// The House's walkthrough, line by line: the hint on offer is always an
// unsolved puzzle and moves through the book in order, never back.
TEST(HouseHints, TheHintOnOfferFollowsTheWalkthroughPuzzleByPuzzle) {
    Play p(std::filesystem::path(EQ_SOURCE_DIR) / "content", "House");
    ASSERT_TRUE(p.started);
    const game::Hint* button = p.world().findFirst<game::Hint>();
    ASSERT_TRUE(button && button->hints) << "the House's hint button has its book";
    const HintBook& book = *button->hints;

    std::ifstream file(std::filesystem::path(EQ_SOURCE_DIR) / "content/scripts/house.run");
    std::vector<std::string> offered;
    for (std::string line; std::getline(file, line);) {
        p.run(line);
        if (testing::Test::HasFatalFailure()) return;
        if (p.world().scenes().activeSceneName() != "House") break;
        const PuzzleHint* next = book.next(p.world());
        if (!next) continue;
        EXPECT_FALSE(HintBook::isSolved(*next, p.world())) << next->puzzle << " after: " << line;
        if (offered.empty() || offered.back() != next->puzzle) offered.push_back(next->puzzle);
    }
    std::vector<std::string> inOrder;
    for (const PuzzleHint& h : book.puzzles) inOrder.push_back(h.puzzle);
    EXPECT_EQ(offered, inOrder) << "each puzzle offered in turn, none skipped, none offered again";
}

}  // namespace
}  // namespace hints_test
