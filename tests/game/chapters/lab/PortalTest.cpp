// The year wheel and the time portal of fixtures/scenes/Portal.json.
#include <gtest/gtest.h>

#include <string>

#include "LabPlay.h"
#include "engine/Renderer.h"
#include "game/chapters/lab/TimePortal.h"
#include "game/story/UICharacter.h"
#include "game/story/UIDialogue.h"

namespace {

using game::TimePortal;
using labtest::Play;

// Turns the year wheel through its ten digits, then sends the portal to every year and checks what
// appears. Both tests work through the static TimePortal::yearNumber: the wheel steps it on a tap,
// and the portal's outcome depends on it. The digits turn by -36 degrees a step, and 0 is the
// tenth stop after 9, hence -324 degrees there. The waits let the turning and the timed dialogue
// finish before the next check.
TEST(Portal, TheYearWheelStepsFromOneThroughNineAndZeroBackToOne) {
    Play play("Portal");
    ASSERT_TRUE(play.started);
    EXPECT_EQ(TimePortal::yearNumber, 1);
    play.tap("Year Wheel");
    play.wait(1.1f);
    EXPECT_EQ(TimePortal::yearNumber, 2);
    play.run("expect rotation Digits 0 -36 0");
    for (int k = 0; k < 8; ++k) play.tap("Year Wheel");  // 3 .. 9, 0
    play.wait(1.1f);
    EXPECT_EQ(TimePortal::yearNumber, 0);
    play.run("expect rotation Digits 0 -324 0");
    play.tap("Year Wheel");
    play.wait(1.1f);
    EXPECT_EQ(TimePortal::yearNumber, 1);
    play.run("expect rotation Digits 0 0 0");
    EXPECT_EQ(play.plays("Knob"), 10);
}

TEST(Portal, EachYearShowsItsOneThingOrLightsItsOneSymbol) {
    const struct {
        int year;
        const char* shown;  // nullptr: nothing
        int lit;            // -1: none
    } years[] = {
        {0, "Final Box", -1},    {1, "Card Micro", -1},   {2, nullptr, 3},         {3, nullptr, -1},
        {4, "Card Outside", 1},  {5, nullptr, 2},         {6, "Link Clue", -1},    {7, "Card Chemical", -1},
        {8, "Card Canteen", -1}, {9, nullptr, 0},
    };
    const char* const things[] = {"Card Outside", "Card Canteen", "Card Chemical", "Card Micro", "Final Box", "Link Clue"};
    Play play("Portal");
    ASSERT_TRUE(play.started);
    // All ten years run in one Play, so each row also proves that the thing or symbol of the row
    // before has been put away.
    for (const auto& y : years) {
        SCOPED_TRACE(y.year);
        // Setting the year directly spares the wheel taps and their waits.
        TimePortal::yearNumber = y.year;
        play.tap("Portal");
        EXPECT_FALSE(play.colliderOn("Portal")) << "no second trip while one runs";
        // The null test must come first, because comparing a std::string with a null pointer is
        // undefined.
        for (const char* t : things) EXPECT_EQ(play.find(t).activeSelf(), y.shown && std::string(t) == y.shown) << t;
        const auto& mats = play.get<eng::Renderer>("Symbols").materials;
        for (int s = 0; s < 4; ++s) {
            const eng::Color want = s == y.lit ? eng::Color{0, 0, 1, 1} : eng::Color{1, 1, 1, 1};
            EXPECT_EQ(mats[static_cast<std::size_t>(s)].color, want) << s;
            EXPECT_EQ(mats[static_cast<std::size_t>(s)].emission, want) << s;
        }
        play.wait(1.1f);
        // The trip is followed by time after the tap: sprite 34 at 1.1 seconds, sprite 2 at 5.1,
        // and a portal that can be tapped again at 9.1. The next row needs that last state for its
        // own tap.
        EXPECT_EQ(game::UIDialogue::spriteNumber, 34);
        EXPECT_EQ(game::UICharacter::characterImageNumber, 2);
        play.wait(4);
        EXPECT_EQ(game::UIDialogue::spriteNumber, 2);
        play.wait(4);
        EXPECT_TRUE(play.colliderOn("Portal"));
    }
    EXPECT_EQ(play.plays("Teleport"), 10);
}

}  // namespace
