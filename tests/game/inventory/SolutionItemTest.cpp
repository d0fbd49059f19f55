// Every solution name's effect, played as a player would: pick the item up,
// select its slot, tap the target; then the piece and book counters.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "InventoryPlay.h"
#include "engine/ClassRegistry.h"
#include "engine/Collider.h"
#include "engine/Renderer.h"
#include "game/GameClasses.h"
#include "game/inventory/DropAnimation.h"
#include "game/inventory/Inventory.h"
#include "game/story/UICharacter.h"
#include "game/story/UIDialogue.h"

using game::PlayerController;
using game::SolutionItem;
using invtest::Game;

namespace {

// The Drop fixture with its target and item named after one solution.
std::filesystem::path dropContent(const std::string& solName) {
    // Copies the whole fixture tree, then fills in the name in the two files that carry the
    // placeholder. The copy has no overwrite option and fails on a file that already exists, so it
    // relies on the folder being empty at each call.
    const auto folder = invtest::freshDataFolder("drop-content");
    std::filesystem::copy(invtest::kFixtures, folder, std::filesystem::copy_options::recursive);
    for (const char* file : {"scenes/Drop.json", "records/items.json"}) {
        std::ifstream in(folder / file);
        std::stringstream text;
        text << in.rdbuf();
        std::string s = text.str();
        // Each search starts again from the front, so the loop ends only because the name put in
        // does not itself contain the placeholder. The 10 below is the placeholder's length.
        for (auto at = s.find("@SOLUTION@"); at != std::string::npos; at = s.find("@SOLUTION@"))
            s.replace(at, 10, solName);
        // The file is closed before the same path is opened for writing, which truncates it. The
        // temporary stream then flushes and closes at the end of its statement.
        in.close();
        std::ofstream(folder / file) << s;
    }
    return folder;
}

// Holds no game of its own, because one test may play many solutions. Tests call start() for each
// game, and call SetUp() again between games to put the class values back.
struct DropPlay : testing::Test {
    // Runs once before the first test of the suite, so the classes are registered before any game
    // here loads its scene.
    static void SetUpTestSuite() {
        auto& registry = eng::ClassRegistry::instance();
        // The cassette swap is the House's real CassetteChange, the digging the
        // School's real ShovelShake (its dig is tested with the School), the vent
        // the Office's real ScrewOpen.
        game::registerGameClasses(registry);
    }
    void SetUp() override {
        invtest::resetClassValues();
        // Set after the reset, which could otherwise undo them. Both numbers differ from those a
        // drop with dialogue leaves (45 or 30, with character 3), so the checks can tell that the
        // drop changed them.
        game::UIDialogue::spriteNumber = 3;
        game::UICharacter::characterImageNumber = 2;
        eng::log::clearCaptured();
    }
    // Uses EXPECT because ASSERT returns without a value and so cannot be used in a function that
    // returns one. A failed start is reported, and the caller still gets the game.
    std::unique_ptr<Game> start(const std::string& solName) {
        auto g = std::make_unique<Game>(dropContent(solName), "Drop", invtest::freshDataFolder("drop-data"));
        EXPECT_TRUE(g->started());
        return g;
    }
    // Picks the item up, selects it and taps its target.
    static std::string dropScript(const std::string& solName) {
        // The pickup is the only item carried, so it is always in slot 0. The target object bears
        // the solution name itself.
        return "tap Pickup\npress \"Slot 0\"\ntap \"" + solName + "\"\n";
    }
    // The sounds played since the pickup, in order.
    static std::vector<std::string> dropSounds(Game& g) {
        // The pickup's sound is left out by name, so what remains can be compared directly with
        // the sounds listed for a case.
        std::vector<std::string> clips;
        for (const eng::AudioEvent& e : g.world().audio().events())
            if (e.kind == eng::AudioEvent::Kind::Play && e.clip != "Pickup Item") clips.push_back(e.clip);
        return clips;
    }
};

// An object of the fixture by its letter in a case: 1, 2, 3 or T (the target).
eng::SceneObject& part(Game& g, char which, const std::string& solName) {
    return which == 'T' ? g.object(solName) : g.object(std::string("Object ") + which);
}

// "1+ 2- T-": each named part ends switched on (+) or off (-).
std::vector<std::pair<char, bool>> states(const char* text) {
    // The letter and its sign must stand together, with spaces between the pairs: "2+ T-" gives
    // ('2', true) and ('T', false). An empty text gives an empty list, so the loops over it do
    // nothing.
    std::vector<std::pair<char, bool>> out;
    std::istringstream in(text);
    for (std::string word; in >> word;) out.emplace_back(word[0], word[1] == '+');
    return out;
}

// Fields left at their defaults differ in meaning. A zero in turned, moved or dialogue, or an
// empty swapped, skips that check. Empty sounds, a false modelHidden and a zero placed are still
// checked: the drop must be silent, leave the model drawn and count nothing.
struct DropCase {
    const char* solName;
    float seconds;                  // until the effect has ended
    std::vector<std::string> sounds{};  // played by the drop, in order
    const char* active = "";        // parts switched on or off by the end
    const char* colliders = "";     // parts whose collider is switched on or off by the end
    char turned = 0;                // the part turned, and its local Euler angles at the end
    eng::Vec3 angles{};
    char moved = 0;                 // the part moved, and its local position at the end
    eng::Vec3 position{};
    bool modelHidden = false;       // the target's own model is no longer drawn
    float holdsInput = 0;           // seconds for which taps on the scene are ignored
    int dialogue = 0;               // the dialogue shown (with character 3)
    const char* swapped = "";       // the object the chapter's own swap shows
    int placed = 0;                 // a shape piece or a book counted
};

// Each row is played in a game of its own, so the order of rows does not matter. Designated fields
// must follow the order of their declaration. The times lie a little past the end of the effect,
// so 2.1 checks a door that has finished a turn of 2 s. Books give no position because their
// target stands at the origin in this fixture.
const DropCase kDrops[] = {
    {.solName = "Solution Hallway 1", .seconds = 2.1f, .sounds = {"Door Open"}, .active = "2+", .colliders = "T-", .turned = '1', .angles = {0, 0, 30}},
    {.solName = "Solution Hallway 2", .seconds = 2.1f, .sounds = {"Door Open"}, .active = "2+", .colliders = "T-", .turned = '1', .angles = {0, 0, 30}},
    {.solName = "Solution Director Door", .seconds = 2.1f, .sounds = {"Door Open"}, .active = "2+", .colliders = "T-", .turned = '1', .angles = {0, 0, 30}},
    {.solName = "Solution House Key1", .seconds = 2.1f, .sounds = {"Door Open"}, .active = "2+ T-", .turned = '1', .angles = {0, 0, 30}},
    {.solName = "Solution House Key2", .seconds = 2.1f, .sounds = {"Door Open"}, .active = "2+ T-", .turned = '1', .angles = {0, 0, 30}},
    {.solName = "Solution Library Key", .seconds = 2.1f, .sounds = {"Door Open"}, .active = "2+", .colliders = "T-", .turned = '1', .angles = {0, 0, -30}},
    {.solName = "Solution Key Classroom", .seconds = 2.1f, .sounds = {"Door Open"}, .active = "2+", .colliders = "T-", .turned = '1', .angles = {0, 0, -30}},
    {.solName = "SolutionKeyHallway1", .seconds = 2.1f, .sounds = {"Door Open"}, .active = "3+ 2-", .turned = '1', .angles = {0, 0, 20}},
    {.solName = "SolutionStorageDoor", .seconds = 2.1f, .sounds = {"Door Open"}, .active = "1-", .turned = '2', .angles = {0, 0, 30}},
    {.solName = "Solution Plastic", .seconds = 0.1f, .sounds = {"Light Button"}, .active = "1+ T-"},
    {.solName = "Solution TV Remote", .seconds = 0.1f, .sounds = {"Right Answer"}, .active = "1+ T-"},
    {.solName = "SolutionBlueCollider", .seconds = 0.1f, .sounds = {"Liquid"}, .active = "1+ 2-"},
    {.solName = "SolutionRedCollider", .seconds = 0.1f, .sounds = {"Liquid"}, .active = "1+ 2- 3-"},
    {.solName = "Ladder Solution", .seconds = 0.1f, .active = "1+ 2-"},
    {.solName = "Solution Shovel", .seconds = 8.6f, .sounds = {"Right Answer"}, .colliders = "T-", .holdsInput = 8},
    // The vent's two screws (pieces 2 and 3 of the drop's list) turn out, input held throughout.
    {.solName = "Solution Vent", .seconds = 11.1f, .sounds = {"Screw", "Screw", "Metal Open"}, .active = "2- 3-", .colliders = "T-", .holdsInput = 11},
    // The first pieces and books only place themselves; their completions are tested below.
    {.solName = "Solution Circle", .seconds = 0.2f, .sounds = {"Right Answer"}, .active = "1+", .colliders = "T-", .placed = 1},
    {.solName = "Solution Traingle", .seconds = 0.2f, .sounds = {"Right Answer"}, .active = "1+", .colliders = "T-", .placed = 1},
    {.solName = "Solution Hexagon", .seconds = 0.2f, .sounds = {"Right Answer"}, .active = "1+", .colliders = "T-", .placed = 1},
    {.solName = "Solution Square", .seconds = 0.2f, .sounds = {"Right Answer"}, .active = "1+", .colliders = "T-", .placed = 1},
    {.solName = "Solution Pink Book", .seconds = 3.2f, .sounds = {"BookInShelf"}, .active = "1+", .moved = '1', .modelHidden = true, .placed = 1},
    {.solName = "Solution Blue Book", .seconds = 3.2f, .sounds = {"BookInShelf"}, .active = "1+", .moved = '1', .modelHidden = true, .placed = 1},
    {.solName = "Solution Green Book", .seconds = 3.2f, .sounds = {"BookInShelf"}, .active = "1+", .moved = '1', .modelHidden = true, .placed = 1},
    {.solName = "Solution Brown Book", .seconds = 3.2f, .sounds = {"BookInShelf"}, .active = "1+", .moved = '1', .modelHidden = true, .placed = 1},
    {.solName = "Solution Light Blue Book", .seconds = 3.2f, .sounds = {"BookInShelf"}, .active = "1+", .moved = '1', .modelHidden = true, .placed = 1},
    {.solName = "Solution Orange Book", .seconds = 3.2f, .sounds = {"BookInShelf"}, .active = "1+", .moved = '1', .modelHidden = true, .placed = 1},
    {.solName = "Solution Grey Book", .seconds = 3.2f, .sounds = {"BookInShelf"}, .active = "1+", .moved = '1', .modelHidden = true, .placed = 1},
    {.solName = "Solution Yellow Book", .seconds = 3.2f, .sounds = {"BookInShelf"}, .active = "1+", .moved = '1', .modelHidden = true, .placed = 1},
    {.solName = "SolutionBarcode", .seconds = 0.6f, .sounds = {"Electricity", "Digital Button 3"}, .active = "1+", .colliders = "2-"},
    {.solName = "Solution Crowbar", .seconds = 4.6f, .sounds = {"Elevator"}, .active = "1- T-", .colliders = "3+", .turned = '1', .angles = {0, 0, -14.7f}, .moved = '2', .position = {-1.15f, -2.263f, 0}, .holdsInput = 4.5f},
    {.solName = "Solution Bag", .seconds = 4.1f, .sounds = {"Bag Scan"}, .active = "1+ 2+", .colliders = "T-", .moved = '1', .position = {3, 2, 0.1f}, .holdsInput = 4},
    {.solName = "Solution Keycard", .seconds = 4.1f, .sounds = {"Card Swipe"}, .active = "1- 2-", .colliders = "3+", .moved = '1', .position = {3, 2, -0.39f}, .holdsInput = 4},
    {.solName = "SolutionGoggle", .seconds = 2.1f, .sounds = {"Water Inside"}, .active = "1- 2+", .colliders = "3+"},
    {.solName = "Solution Cassette", .seconds = 3.1f, .sounds = {"Cassette Insert"}, .active = "1+ 3+ T-", .turned = '2', .angles = {60, 0, 0}, .moved = '1', .position = {0, -0.033604622f, 0.007969856f}, .dialogue = 45, .swapped = "Tape Copy"},
    {.solName = "Solution Hammer", .seconds = 5.8f, .sounds = {"Hammer", "Hammer", "Hammer", "Door Open"}, .active = "1- 3+ T-", .turned = '2', .angles = {0, 0, -30}},
    {.solName = "Solution Fingerprint", .seconds = 5.1f, .sounds = {"Fingerprint", "Door Open"}, .active = "1+ 3+", .colliders = "T-", .turned = '2', .angles = {0, 0, 30}, .dialogue = 30},
    {.solName = "SolutionMainFlask", .seconds = 6.1f, .sounds = {"Water Pour", "Door Open"}, .active = "1- 2-", .colliders = "T- 3+", .turned = '3', .angles = {0, 0, -30}, .holdsInput = 5},
};

// A new solution name needs a row in kDrops. The reset before each row brings both counters back
// to zero, so a piece or a book gives a placed count of 1 wherever its row stands.
TEST_F(DropPlay, EverySolutionNamePlaysItsEffect) {
    for (const DropCase& c : kDrops) {
        SCOPED_TRACE(c.solName);
        SetUp();
        auto g = start(c.solName);
        // Each part the effect switches starts the other way, so the change shows.
        for (auto [which, on] : states(c.active))
            if (which != 'T') part(*g, which, c.solName).setActive(!on);
        // Both loops leave the target out: it has to stay active, with its collider on, to take
        // the tap in the script.
        for (auto [which, on] : states(c.colliders))
            if (which != 'T') part(*g, which, c.solName).get<eng::Collider>()->enabled = !on;

        std::string script = dropScript(c.solName);
        // Input is checked right after the tap, 0.1 s before the hold should end, and once the
        // effect is over. The two waits add up to seconds: the crowbar, held for 4.5 s of 4.6 s,
        // waits 4.4 s and then 0.2 s. A hold that ends early or never ends fails here.
        if (c.holdsInput > 0)
            script += "expect value PlayerController.playerClickOn false\nwait " + std::to_string(c.holdsInput - 0.1f) +
                      "\nexpect value PlayerController.playerClickOn false\nwait " +
                      std::to_string(c.seconds - c.holdsInput + 0.1f) + "\nexpect value PlayerController.playerClickOn true\n";
        else
            script += "wait " + std::to_string(c.seconds) + "\nexpect value PlayerController.playerClickOn true\n";
        script += "expect value CameraRotation.cameraRotationOn 0\n";
        // A script that fails has already been reported with its trace, so only this row's
        // remaining checks are skipped and the next row still runs.
        if (!g->play(script)) continue;

        EXPECT_TRUE(g->world().findByName("Pickup")->activeSelf() == false);
        EXPECT_TRUE(g->object("Game").get<game::Inventory>()->items.empty()) << "the item is used up";
        // Compares the order and the number of sounds as well as their names: the hammer must
        // strike exactly three times before the door is heard.
        EXPECT_EQ(dropSounds(*g), c.sounds);
        for (auto [which, on] : states(c.active))
            EXPECT_EQ(part(*g, which, c.solName).activeSelf(), on) << "part " << which;
        for (auto [which, on] : states(c.colliders))
            EXPECT_EQ(part(*g, which, c.solName).get<eng::Collider>()->enabled, on) << "collider of part " << which;
        // The part is named by a letter, so '1' means "Object 1" while the default 0 means that no
        // turn is checked.
        if (c.turned) {
            EXPECT_TRUE(invtest::sameRotation(part(*g, c.turned, c.solName).transform().localRotation(), c.angles))
                << "part " << c.turned << " turned";
        }
        if (c.moved) {
            const eng::Vec3 p = part(*g, c.moved, c.solName).transform().localPosition();
            EXPECT_LT((p - c.position).length(), 1e-4f) << "part " << c.moved << " moved";
        }
        // Checked for every row, not only for the books: a target that is switched off as an
        // object must still have its renderer enabled.
        EXPECT_EQ(!g->object(c.solName).get<eng::Renderer>()->enabled, c.modelHidden);
        if (c.dialogue) {
            EXPECT_EQ(game::UIDialogue::spriteNumber, c.dialogue);
            EXPECT_EQ(game::UICharacter::characterImageNumber, 3);
        }
        // Only the cassette's row names such an object. The swap has to do both halves, showing
        // the copy and hiding the original tape.
        if (*c.swapped) EXPECT_TRUE(g->object(c.swapped).activeSelf() && !g->object("Tape").activeSelf());
        // One sum serves every row, since a drop raises at most one of the two counters.
        EXPECT_EQ(SolutionItem::piecesCount + SolutionItem::booksCount, c.placed) << "pieces and books counted";
    }
}

// Back to the menu waits only a few seconds for a reward: the card, used up at
// once, has opened the way before a save can catch the swipe half done.
TEST_F(DropPlay, TheSwipedCardOpensTheWayAtOnceWhileInputIsHeld) {
    auto g = start("Solution Keycard");
    // Switched off first, so that finding it on half a second later proves the drop did it, well
    // inside the 4 s for which input is held.
    g->object("Object 3").get<eng::Collider>()->enabled = false;
    ASSERT_TRUE(g->play(dropScript("Solution Keycard") + "wait 0.5\nexpect collider on \"Object 3\"\n" +
                        "expect value PlayerController.playerClickOn false\nexpect active \"Solution Keycard\"\n"));
}

// Each of the four pieces is tried as the third and as the fourth, eight games in all, so
// completion may depend on the count alone and not on which piece comes last.
TEST_F(DropPlay, TheFourthPieceInAnyOrderOpensTheBoard) {
    for (const char* piece : {"Solution Circle", "Solution Traingle", "Solution Hexagon", "Solution Square"}) {
        for (int before : {2, 3}) {
            SCOPED_TRACE(std::string(piece) + " after " + std::to_string(before));
            SetUp();
            // Set after SetUp, whose reset would clear it, and before the game starts, so the
            // scene begins with the earlier pieces already counted.
            SolutionItem::piecesCount = before;
            auto g = start(piece);
            g->object("Object 3").get<eng::Collider>()->enabled = false;
            g->play(dropScript(piece) + "wait 2.2\nexpect active \"Object 1\"");
            // The same checks serve both counts. With 2 before, the third piece must leave the
            // board unturned, the collider off and the trigger active. With 3 before, all three
            // must be the other way round.
            const bool fourth = before == 3;
            EXPECT_EQ(SolutionItem::piecesCount, before + 1);
            EXPECT_EQ(invtest::sameRotation(g->object("Object 2").transform().localRotation(), {130, 0, 0}), fourth);
            EXPECT_EQ(g->object("Object 3").get<eng::Collider>()->enabled, fourth);
            EXPECT_EQ(g->object("Trigger 4").activeSelf(), !fourth) << "the board's dialogue trigger retires";
        }
    }
}

// The seventh book is played as the counterpart of the eighth: it gets the same time, yet must
// leave the focus and both hidden objects as they were.
TEST_F(DropPlay, TheEighthBookBringsTheCameraBackAndSlidesThePaperOut) {
    for (int before : {6, 7}) {
        SCOPED_TRACE("books before: " + std::to_string(before));
        SetUp();
        SolutionItem::booksCount = before;  // as a restored chapter would have it
        auto g = start("Solution Grey Book");
        // Both objects start hidden, so seeing them active later can only come from the completed
        // shelf.
        g->object("Object 2").setActive(false);
        g->object("Object 3").setActive(false);
        PlayerController::inFocus = 1;  // the shelf is seen close up
        game::CameraRotation::cameraRotationOn = 1;  // as the close-up left it
        // The first 3.2 s cover the book's own slide. For the eighth book, one more second reaches
        // the camera's return and two more the end of the paper's slide. The seventh waits the
        // same 6.2 s in all, so a late completion would be caught.
        std::string script = dropScript("Solution Grey Book") + "wait 3.2\n";
        if (before == 7)
            script += R"(
                wait 1
                expect value PlayerController.inFocus 0
                expect value CameraRotation.cameraRotationOn 0
                expect active "Object 2"
                expect sound "Paper Slide"
                wait 2
                expect inactive "Object 2"
                expect active "Object 3"
            )";
        else
            script += R"(
                wait 3
                expect value PlayerController.inFocus 1
                expect inactive "Object 2"
                expect inactive "Object 3"
            )";
        g->play(script);
        EXPECT_EQ(SolutionItem::booksCount, before + 1);
        if (before == 7) {
            // The paper is inactive again by now, but its transform still holds the place where
            // the slide ended.
            const eng::Vec3 p = g->object("Object 2").transform().localPosition();
            EXPECT_LT((p - eng::Vec3{1.0289723f, 3.10526f, 0.449f}).length(), 1e-4f);
        }
    }
}

// A book is counted about one second after its tap, so the second drop begins while the first is
// still running. The count goes from 6 to 7 to 8, and only the drop that brings it to 8 may start
// the ending. If both acted on the final count, the paper would slide twice.
TEST_F(DropPlay, TwoLastBooksPlacedInQuickSuccessionCompleteTheShelfOnce) {
    SolutionItem::booksCount = 6;
    // Uses the fixtures directly, without dropContent, because this scene needs two different
    // solution names at once.
    Game g{invtest::kFixtures, "Shelf", invtest::freshDataFolder("shelf-data")};
    ASSERT_TRUE(g.started());
    g.play(R"(
        tap "Pink Pickup"
        tap "Blue Pickup"
        press "Slot 0"
        tap "Solution Pink Book"
        press "Slot 0"                 # the blue book has moved up into the first slot
        tap "Solution Blue Book"
        wait 6.5
        expect value SolutionItem.booksCount 8
        expect active Clue
    )");
    int slides = 0;
    for (const eng::AudioEvent& e : g.world().audio().events()) slides += e.clip == "Paper Slide";
    EXPECT_EQ(slides, 1) << "the paper slides out once, for the eighth book only";
}

}  // namespace

namespace {

// A check of the drop's state at a time after the tap on the target.
struct Sample {
    // Seconds since the tap. The samples of a case must be in rising order, because the run can
    // only wait forwards.
    float at;
    // Held as a std::function because some checks capture the poses or the shelf position of the
    // test, while others capture nothing.
    std::function<void(Game&)> check;
};

int played(Game& g, const std::string& clip) {
    int n = 0;
    for (const eng::AudioEvent& e : g.world().audio().events())
        n += e.kind == eng::AudioEvent::Kind::Play && e.clip == clip;
    return n;
}

// The strict comparison, for turns that have ended or not begun: sameRotation allows a difference
// of about 1.6 degrees.
bool turnedTo(Game& g, const char* name, eng::Vec3 angles) {
    return invtest::sameRotation(g.object(name).transform().localRotation(), angles);
}

// Within a couple of degrees: a turn about to end, the next one starting at once.
bool nearlyTurnedTo(Game& g, const char* name, eng::Vec3 angles) {
    const eng::Quat q = g.object(name).transform().localRotation(), e = eng::Quat::euler(angles);
    // The product of two unit quaternions is the cosine of half the angle between them, so the
    // cosine of 1 degree admits turns up to 2 degrees apart. The sign is dropped because q and -q
    // are the same rotation.
    return std::abs(q.x * e.x + q.y * e.y + q.z * e.z + q.w * e.w) > std::cos(1.0f * eng::kDegToRad);
}

}  // namespace

// Each wait of the longer drops, sampled just before and just after it ends: a
// step that comes early or late, or one left out, shows at its edge. The book
// lands on its target's own place, away from the scene's origin.
TEST_F(DropPlay, TheLongDropsStepAtTheEndsOfTheirWaits) {
    // The checks that need this position or the hammer poses capture them by reference, which
    // holds because the cases are run inside this same test.
    const eng::Vec3 shelfSpot{-2, 1.5f, 0.25f};
    constexpr eng::Vec3 kRaised{19, 0, 90}, kStruck{-19, 0, 90};
    const struct {
        const char* solName;
        int booksBefore;
        std::vector<Sample> samples;
    } cases[] = {
        {"Solution Hammer", 0, {
            {0.95f, [](Game& g) { EXPECT_TRUE(g.object("Object 1").activeSelf()); EXPECT_TRUE(turnedTo(g, "Object 1", {0, 0, 0})); }},
            {1.28f, [&](Game& g) { EXPECT_EQ(played(g, "Hammer"), 0); EXPECT_TRUE(nearlyTurnedTo(g, "Object 1", kRaised)); }},
            {1.34f, [](Game& g) { EXPECT_EQ(played(g, "Hammer"), 1); }},
            {1.88f, [&](Game& g) { EXPECT_EQ(played(g, "Hammer"), 1); EXPECT_TRUE(nearlyTurnedTo(g, "Object 1", kStruck)); }},
            {2.47f, [&](Game& g) { EXPECT_EQ(played(g, "Hammer"), 1); EXPECT_TRUE(nearlyTurnedTo(g, "Object 1", kRaised)); }},
            {2.53f, [](Game& g) { EXPECT_EQ(played(g, "Hammer"), 2); }},
            {3.67f, [&](Game& g) {
                 // The blows fall near 1.3, 2.5 and 3.7 s, 1.2 s apart. This sample lies just
                 // before the third: the hammer is raised again and still shown, and nothing of
                 // the door's opening may have begun.
                 EXPECT_EQ(played(g, "Hammer"), 2);
                 EXPECT_TRUE(nearlyTurnedTo(g, "Object 1", kRaised));
                 EXPECT_TRUE(g.object("Object 1").activeSelf());
                 EXPECT_FALSE(g.object("Object 3").activeSelf());
                 EXPECT_EQ(played(g, "Door Open"), 0);
             }},
            {3.73f, [](Game& g) {
                 // Everything the third blow causes happens in one step: the sound, the hammer and
                 // the target going, Object 3 appearing and the door starting to open. The door's
                 // turn then takes about 2 s, hence the last sample at 5.75 s.
                 EXPECT_EQ(played(g, "Hammer"), 3);
                 EXPECT_FALSE(g.object("Object 1").activeSelf()) << "the hammer goes with the third blow";
                 EXPECT_TRUE(g.object("Object 3").activeSelf());
                 EXPECT_FALSE(g.object("Solution Hammer").activeSelf());
                 EXPECT_EQ(played(g, "Door Open"), 1);
             }},
            {5.75f, [](Game& g) { EXPECT_TRUE(turnedTo(g, "Object 2", {0, 0, -30})); }},
        }},
        {"Solution Fingerprint", 0, {
            {0.05f, [](Game& g) {
                 // These three changes come with the tap itself, before the first wait. The scan's
                 // sound follows at about 1 s, the door at 3 s, and Object 3 with the end of the
                 // turn at 5 s.
                 EXPECT_TRUE(g.object("Object 1").activeSelf());
                 EXPECT_FALSE(g.object("Solution Fingerprint").get<eng::Collider>()->enabled);
                 EXPECT_EQ(game::UIDialogue::spriteNumber, 30);
             }},
            {0.95f, [](Game& g) { EXPECT_EQ(played(g, "Fingerprint"), 0); }},
            {1.05f, [](Game& g) { EXPECT_EQ(played(g, "Fingerprint"), 1); }},
            {2.95f, [](Game& g) { EXPECT_EQ(played(g, "Door Open"), 0); }},
            {3.05f, [](Game& g) { EXPECT_EQ(played(g, "Door Open"), 1); EXPECT_FALSE(turnedTo(g, "Object 2", {0, 0, 30})); }},
            {4.95f, [](Game& g) { EXPECT_FALSE(g.object("Object 3").activeSelf()); }},
            {5.05f, [](Game& g) { EXPECT_TRUE(g.object("Object 3").activeSelf()); EXPECT_TRUE(turnedTo(g, "Object 2", {0, 0, 30})); }},
        }},
        // The eighth book: it slides in, the camera comes back, the paper slides out and gives way.
        {"Solution Grey Book", 7, {
            {0.95f, [](Game& g) {
                 // The placed book already stands in for the target's model, but it is neither
                 // heard nor counted until the first wait ends.
                 EXPECT_TRUE(g.object("Object 1").activeSelf());
                 EXPECT_FALSE(g.object("Solution Grey Book").get<eng::Renderer>()->enabled);
                 EXPECT_EQ(played(g, "BookInShelf"), 0);
                 EXPECT_EQ(SolutionItem::booksCount, 7);
                 EXPECT_FALSE(g.object("Object 3").activeSelf());
             }},
            // What the shelf gives comes with the count: a save from now on keeps it.
            {1.05f, [](Game& g) {
                 EXPECT_EQ(played(g, "BookInShelf"), 1);
                 EXPECT_EQ(SolutionItem::booksCount, 8);
                 EXPECT_TRUE(g.object("Object 3").activeSelf());
             }},
            {3.05f, [&](Game& g) {
                 EXPECT_LT((g.object("Object 1").transform().localPosition() - shelfSpot).length(), 1e-4f)
                     << "the book sits where its target stands";
                 // The book has arrived but the close-up still holds, so the camera's return must
                 // not begin to count as done yet.
                 EXPECT_EQ(PlayerController::inFocus, 1);
             }},
            // The camera's return, started at 3.1 s, takes 1 s.
            {4.05f, [](Game& g) {
                 // The return is still under way here. Neither the focus nor the paper may change
                 // before it has ended.
                 EXPECT_EQ(PlayerController::inFocus, 1);
                 EXPECT_FALSE(g.object("Object 2").activeSelf());
                 EXPECT_EQ(played(g, "Paper Slide"), 0);
             }},
            {4.15f, [](Game& g) {
                 // The end of the return releases the focus and starts the paper together. The
                 // paper is then shown for about 2 s, which the samples at 6.05 and 6.15 s
                 // bracket.
                 EXPECT_EQ(PlayerController::inFocus, 0);
                 EXPECT_TRUE(g.object("Object 2").activeSelf());
                 EXPECT_EQ(played(g, "Paper Slide"), 1);
             }},
            {6.05f, [](Game& g) { EXPECT_TRUE(g.object("Object 2").activeSelf()); }},
            {6.15f, [](Game& g) { EXPECT_FALSE(g.object("Object 2").activeSelf()); EXPECT_TRUE(g.object("Object 3").activeSelf()); }},
        }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.solName);
        // The order matters: the reset comes first, then the book count, and only then the game
        // that is to start with it.
        SetUp();
        SolutionItem::booksCount = c.booksBefore;
        auto g = start(c.solName);
        // Moved once the scene is loaded but before the drop. A book that simply went to the
        // origin would pass the kDrops rows, but it fails here.
        g->object(c.solName).transform().setLocalPosition(shelfSpot);
        // Hidden so that each appearance is the drop's own doing. The hammer, for example, is
        // Object 1 and has to be shown by the drop before its sample at 0.95 s.
        for (const char* hidden : {"Object 1", "Object 2", "Object 3"}) g->object(hidden).setActive(false);
        PlayerController::inFocus = 1;  // the target is seen close up
        game::CameraRotation::cameraRotationOn = 1;
        if (!g->play(dropScript(c.solName))) continue;
        // The zero point of the samples, read once the script with its final tap has finished.
        const double dropped = g->world().time().time;
        for (const Sample& s : c.samples) {
            SCOPED_TRACE("at " + std::to_string(s.at) + " s");
            // The wait is worked out from the drop's time and not from the previous sample, so
            // rounding to whole frames does not add up. Going from 1.28 to 1.34 s waits about 0.06
            // s, less whatever the last wait overran.
            g->play("wait " + std::to_string(dropped + s.at - g->world().time().time));
            s.check(*g);
        }
    }
}
