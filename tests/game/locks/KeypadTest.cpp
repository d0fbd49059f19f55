// The five keypad members played by tapping their keys on screen: right and
// wrong codes, typing past the last position, and back steps
// (fixtures/scenes/Keypads.json). Every right code there runs unlock effect 7,
// which plays "Cupboard Open", so its plays count the effect's runs.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "LocksPlay.h"
#include "engine/ClassValues.h"
#include "engine/Renderer.h"
#include "engine/SceneObject.h"

namespace {

using lockstest::Play;

// Describes one keypad, so that a single test body can play all five: where it sits in the scene
// and under which names its class-wide values are read back. The value names follow no common
// pattern, so each keypad carries its own.
struct Member {
    const char* keypad;      // the instance in the scene
    int size;                // display positions
    // Builds the name of the value typed at a position counted from 1: for position 3, kSquare
    // gives SquareLockButton.pos3value and kSixteen gives Lock16Numbers.pos3value16. It is a plain
    // function pointer, so the lambdas assigned to it must capture nothing.
    std::string (*typedName)(int position);
    const char* counter;
    bool hasAfterDone;
};

const Member kSquare{"Square", 4, [](int p) { return "SquareLockButton.pos" + std::to_string(p) + "value"; },
                     "PlayerController.count", true};
const Member kSixteen{"Sixteen", 16, [](int p) { return "Lock16Numbers.pos" + std::to_string(p) + "value16"; },
                      "PlayerController.num16count", false};
const Member kSix{"Six", 6, [](int p) { return "Keyboard6Button.key" + std::to_string(p) + "value2"; },
                  "PlayerController.key6count", true};
const Member kEight{"Eight", 8, [](int p) { return "Keyboard8Button.key" + std::to_string(p) + "value"; },
                    "PlayerController.key8count", false};
const Member kTen{"Ten", 10, [](int p) { return "Keyboard10Button.key" + std::to_string(p) + "value1"; },
                  "PlayerController.key10count", false};

// The codes of the scene.
const std::string kCode16 = "1212121212121210";
// Must hold the digits of kCode16 in the same order, in the comma form that joined() returns.
const std::string kCode16Typed = "1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,0";
const std::string kOnes16 = "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1";

struct Row {
    const Member& member;
    const char* what;
    std::string keys;     // one tap a character: a key's value, '<' the back key, '=' the enter key
    std::string typed;    // the typed values afterwards, position 1 first ("null": nothing typed)
    std::string display;  // the display positions' labels afterwards
    int counter;
    int right, wrong;     // "Right Answer" and "Wrong Answer" plays
    int effects;          // unlock effect runs
    const char* log = nullptr;  // a line the taps log
};

// Asks at() for positions 1 to size and puts a comma between them, even where the answer is empty.
// A square lock showing 1, 2, 1 and a blank gives "1,2,1,", so a blank position still shows in the
// comparison.
std::string joined(const Member& m, const std::function<std::string(int)>& at) {
    std::string out;
    for (int p = 1; p <= m.size; ++p) out += (p > 1 ? "," : "") + at(p);
    return out;
}

// The rows pin down where the keypads differ. Square and Six go back to position 1 after a right
// code, so 1212=1212=2 solves twice and the last 2 overwrites position 1, giving 2,2,1,2 with
// counter 1. The other three stay full, and a second enter sounds right again without a second
// effect. An erased last digit of Sixteen must not count as 0, because the code ends in 0: the
// enter after the back step is wrong, and only the retyped 0 makes the next one right.
TEST(Keypads, CodesOverflowAndBackStepsOnEachMember) {
    // member, what; keys; typed, display; counter, right, wrong, effects[, log]
    const Row rows[] = {
        {kSquare, "right code, then again; the counter restarts at position 1", "1212=1212=2",
         "2,2,1,2", "2,2,1,2", 1, 2, 0, 2},
        {kSquare, "wrong code", "1111=",
         "1,1,1,1", "1,1,1,1", 4, 0, 1, 0},
        {kSquare, "a fifth digit changes nothing; back erases the fourth", "12122<",
         "1,2,1,0", "1,2,1,", 3, 0, 0, 0},
        {kSquare, "back with nothing typed; the next digit goes to position 1", "<2",
         "2,0,0,0", "2,,,", 1, 0, 0, 0},

        {kSixteen, "right code twice runs the effect once", kCode16 + "==",
         kCode16Typed, kCode16Typed, 16, 2, 0, 1},
        {kSixteen, "wrong code", "1111111111111111=",
         kOnes16, kOnes16, 16, 0, 1, 0},
        {kSixteen, "an erased last digit is 10, so the code needs its 0 again", kCode16 + "2<=0=",
         kCode16Typed, kCode16Typed, 16, 1, 1, 1},
        {kSixteen, "back steps beyond the first position; the next digit goes to position 1", "<<2",
         "2,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0", "2,,,,,,,,,,,,,,,", 1, 0, 0, 0},

        {kSix, "right code resets the counter; the next letter overwrites position 1", "ABABAB=B",
         "B,B,A,B,A,B", "B,B,A,B,A,B", 1, 1, 0, 1},
        {kSix, "an untyped position matches no letter", "ABABA=",
         "A,B,A,B,A,null", "A,B,A,B,A,", 5, 0, 1, 0},
        {kSix, "a seventh letter changes nothing; back erases the sixth", "ABABABC<",
         "A,B,A,B,A,null", "A,B,A,B,A,", 5, 0, 0, 0},
        {kSix, "back with nothing typed", "<A",
         "A,null,null,null,null,null", "A,,,,,", 1, 0, 0, 0},

        {kEight, "right code twice sounds right twice and runs the effect once", "ABABABAB==",
         "A,B,A,B,A,B,A,B", "A,B,A,B,A,B,A,B", 8, 2, 0, 1},
        {kEight, "wrong code", "ABABABAA=",
         "A,B,A,B,A,B,A,A", "A,B,A,B,A,B,A,A", 8, 0, 1, 0},
        {kEight, "a ninth letter changes nothing; back erases the eighth", "ABABABABC<",
         "A,B,A,B,A,B,A,null", "A,B,A,B,A,B,A,", 7, 0, 0, 0},
        {kEight, "back with nothing typed", "<A",
         "A,null,null,null,null,null,null,null", "A,,,,,,,", 1, 0, 0, 0},

        {kTen, "right code twice runs the effect once", "ABABABABAB==",
         "A,B,A,B,A,B,A,B,A,B", "A,B,A,B,A,B,A,B,A,B", 10, 2, 0, 1},
        {kTen, "wrong code", "ABABABABAA=",
         "A,B,A,B,A,B,A,B,A,A", "A,B,A,B,A,B,A,B,A,A", 10, 0, 1, 0},
        {kTen, "an eleventh letter changes nothing; back erases the tenth and says so", "ABABABABABC<",
         "A,B,A,B,A,B,A,B,A,null", "A,B,A,B,A,B,A,B,A,", 9, 0, 0, 0, "Count is 9"},
        {kTen, "back with nothing typed", "<A",
         "A,null,null,null,null,null,null,null,null,null", "A,,,,,,,,,", 1, 0, 0, 0, "Count is -1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.member.keypad) + ": " + row.what);
        // The typed values and counters are class-wide and would outlive one row's scene, so each
        // row starts a new Play; a counter left by one row would shift the positions of the next.
        Play play("Keypads");
        ASSERT_TRUE(play.started);
        const std::string keypad = std::string("/") + row.member.keypad + "/";
        int keyTaps = 0;
        for (char key : row.keys) {
            if (key == '=') play.tap(keypad + "Enter Button");
            else play.tap(keypad + (key == '<' ? std::string("Back Button") : std::string("Key ") + key));
            // Enter is left out because it answers with the right or wrong sound. Ignored digits
            // and empty back steps do count: 12122< makes 6.
            keyTaps += key != '=';
        }
        // A short run is enough here, as effect 7 sounds without a wait first.
        play.run("wait 0.1");

        const auto& values = eng::ClassValues::instance();
        // A name that can't be read turns into "?", which no row expects, so a misspelt name fails
        // the comparison.
        EXPECT_EQ(joined(row.member, [&](int p) { return values.read(row.member.typedName(p)).value_or("?"); }),
                  row.typed);
        EXPECT_EQ(joined(row.member,
                         [&](int p) {
                             // Reads what the player sees, apart from the stored value: an erased
                             // square digit is stored as 0 but shows an empty label.
                             return play.find(keypad + "Display/Pos" + std::to_string(p)).get<eng::Renderer>()->label;
                         }),
                  row.display);
        EXPECT_EQ(values.read(row.member.counter), std::to_string(row.counter));
        EXPECT_EQ(play.plays("Digital Button"), keyTaps) << "every digit and back tap sounds";
        EXPECT_EQ(play.plays("Right Answer"), row.right);
        EXPECT_EQ(play.plays("Wrong Answer"), row.wrong);
        EXPECT_EQ(play.plays("Cupboard Open"), row.effects) << "unlock effect runs";
        if (row.member.hasAfterDone) {
            EXPECT_EQ(play.find(keypad + "After Done").activeSelf(), row.right > 0)
                << "afterDone shows on a right code";
        }
        if (row.log) {
            EXPECT_TRUE(play.logged(row.log, eng::LogLevel::Info)) << row.log;
        }
    }
}

// A key whose display position is missing still types its value, and says which.
TEST(Keypads, AMissingDisplayPositionIsReportedAndTheValueStillTyped) {
    Play play("Keypads");
    ASSERT_TRUE(play.started);
    // Only this key loses its reference, before the tap. As the first key tapped on an empty lock
    // it types into position 1, the one it can no longer show.
    play.find("/Square/Key 2").get<game::SquareLockButton>()->Pos1.reset();
    play.tap("/Square/Key 2");
    EXPECT_EQ(game::SquareLockButton::pos1value, 2);
    EXPECT_TRUE(play.logged("SquareLockButton on '/Square/Key 2' has no Pos1; the display does not change",
                            eng::LogLevel::Error));
}

}  // namespace
