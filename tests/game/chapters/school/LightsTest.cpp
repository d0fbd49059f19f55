// The School's light puzzles tapped on screen (fixtures/scenes/Puzzles.json):
// the spotlight sequence and its check, the Morse speaker it unlocks, the
// colour lock's clue lamp and the library's light switch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SchoolPlay.h"
#include "engine/Light.h"
#include "engine/Renderer.h"
#include "game/chapters/school/SpotLightChange.h"

namespace {

using game::MorseCode;
using game::SpotLightClick;
using schooltest::Play;

// When spot k is lit, after the switch's tap: from kStart[k - 1] to kStart[k].
constexpr float kStart[] = {0, 2.0f, 3.8f, 5.4f, 6.8f, 8.0f, 9.0f, 9.8f, 10.4f};

struct Spotlights : testing::Test {
    void SetUp() override { ASSERT_TRUE(play.started); }
    // Taps each listed spot in the middle of its lit time, from the switch's tap on.
    void hit(const std::vector<int>& spots) {
        play.tap("/Spot Switch");
        float now = 0;
        bool inStep = true;  // every spot before this one was hit
        for (std::size_t n = 0; n < spots.size(); ++n) {
            const int k = spots[n];
            const float at = (kStart[k - 1] + kStart[k]) / 2;
            play.wait(at - now);
            inStep = inStep && k == static_cast<int>(n) + 1;
            if (inStep) EXPECT_TRUE(play.active("/Spot Lit " + std::to_string(k))) << "spot " << k << " at " << at;
            play.tap("/Spot" + std::to_string(k));
            now = at;
        }
        play.wait(kStart[8] + 0.3f - now);
    }
    bool solved() { return MorseCode::i == 1 && play.active("/Hall Light") && !play.active("/Spot Switch"); }
    Play play;
};

TEST_F(Spotlights, EachSpotHitWhileLitSolvesAndTheSpeakerWorksAtOnce) {
    hit({1, 2, 3, 4, 5, 6, 7, 8});
    ASSERT_TRUE(solved());
    EXPECT_EQ(game::UIDialogue::spriteNumber, 3);
    EXPECT_EQ(play.plays("Spotlight"), 8);
    for (int k = 1; k <= 8; ++k) EXPECT_FALSE(play.active("/Spot Lit " + std::to_string(k))) << k;
    // Shown after the speaker works: its colliders are on without leaving the room.
    EXPECT_TRUE(play.active("/Speaker"));
    EXPECT_TRUE(play.colliderOn("/Speaker"));
    EXPECT_TRUE(play.colliderOn("/Speaker/Grille"));
    // The routines still running meet cleared flags and only touch the hidden switch.
    play.wait(11);
    EXPECT_TRUE(solved());
}

TEST_F(Spotlights, AMissedSpotPutsEverythingOutAndReArmsTheSwitch) {
    for (const std::vector<int>& spots : {std::vector<int>{1, 2, 3, 4, 5, 6, 7}, {1, 2, 4, 5}, {}}) {
        hit(spots);
        EXPECT_FALSE(solved()) << spots.size() << " spots";
        EXPECT_TRUE(play.colliderOn("/Spot Switch"));
        for (int k = 1; k <= 8; ++k) EXPECT_FALSE(play.active("/Spot Lit " + std::to_string(k))) << k;
        EXPECT_EQ(SpotLightClick::x1, 0);
        play.wait(11);  // the sequence's routines all end
    }
    EXPECT_FALSE(play.colliderOn("/Speaker"));
}

TEST_F(Spotlights, TheSwitchTakesNoTapWhileTheSequenceRuns) {
    play.tap("/Spot Switch");
    play.wait(0.5f);
    EXPECT_FALSE(play.colliderOn("/Spot Switch"));
    EXPECT_NE(play.runner->runLine("tap \"/Spot Switch\""), "") << "nothing to tap";
    EXPECT_EQ(play.plays("Spotlight"), 1);
}

TEST_F(Spotlights, ASpotTappedEarlyCountsWhenItsLightComesOn) {
    // Spot 2 is tapped while spot 1 is lit and already hit; nothing else
    // is tapped until spot 3.
    play.tap("/Spot Switch");
    play.wait(0.5f);
    play.tap("/Spot1");
    play.wait(0.5f);
    play.tap("/Spot2");
    play.wait(2.0f);
    EXPECT_EQ(SpotLightClick::x2, 1);
    EXPECT_FALSE(play.colliderOn("/Spot Switch")) << "still running";
}

struct Speaker : testing::Test {
    void SetUp() override { ASSERT_TRUE(play.started); }
    Play play;
};

TEST_F(Speaker, StaysMuteUntilTheSpotlightsAreSolved) {
    play.find("/Speaker").setActive(true);
    EXPECT_FALSE(play.colliderOn("/Speaker")) << "MorseCode.i is 0";
}

TEST_F(Speaker, PlaysTheThreeLettersTwoSecondsApartAndTakesNoTapMeanwhile) {
    MorseCode::i = 1;
    play.find("/Speaker").setActive(true);
    ASSERT_TRUE(play.colliderOn("/Speaker"));
    play.tap("/Speaker");
    EXPECT_EQ(play.played({"Morse F", "Morse S", "Morse Z"}), "Morse F");
    EXPECT_FALSE(play.colliderOn("/Speaker"));
    play.wait(2.1f);
    EXPECT_EQ(play.played({"Morse F", "Morse S", "Morse Z"}), "Morse F Morse S");
    play.wait(2.0f);
    EXPECT_EQ(play.played({"Morse F", "Morse S", "Morse Z"}), "Morse F Morse S Morse Z");
    EXPECT_TRUE(play.colliderOn("/Speaker"));
    EXPECT_TRUE(play.colliderOn("/Speaker/Grille"));
}

TEST(ColourLamp, PlaysSevenColoursOneASecondInItsBulbAndLight) {
    Play play;
    ASSERT_TRUE(play.started);
    auto& light = *play.find("/Lamp").get<eng::Light>();
    auto& bulb = *play.find("/Lamp").get<eng::Renderer>();
    EXPECT_EQ(light.color, (eng::Color{1, 1, 1, 1})) << "white once enabled";
    play.tap("/Lamp");
    EXPECT_FALSE(play.colliderOn("/Lamp"));
    const std::vector<eng::Color> expected{{1, 0, 0, 1}, {1, 1, 0, 1}, {0, 0, 1, 1}};
    play.wait(1.5f);
    for (const eng::Color& c : expected) {
        EXPECT_EQ(light.color, c);
        EXPECT_EQ(bulb.materials[0].emission, c);
        play.wait(1);
    }
    play.wait(4.2f);
    EXPECT_EQ(light.color, (eng::Color{1, 1, 1, 1})) << "the seventh, kept";
    EXPECT_TRUE(play.colliderOn("/Lamp"));
    EXPECT_EQ(play.plays("Digital Button 2"), 6);
}

TEST(LibrarySwitch, ShowsTheMarksInTheDarkAndHidesThemWithTheLight) {
    Play play;
    ASSERT_TRUE(play.started);
    auto& lamp = *play.find("/Library Lamp").get<eng::Light>();
    play.tap("/Library Switch");
    EXPECT_FALSE(lamp.enabled);
    for (int k = 1; k <= 7; ++k) EXPECT_TRUE(play.active("/Mark " + std::to_string(k))) << k;
    play.tap("/Library Switch");
    EXPECT_TRUE(lamp.enabled);
    for (int k = 1; k <= 7; ++k) EXPECT_FALSE(play.active("/Mark " + std::to_string(k))) << k;
    EXPECT_EQ(play.plays("Light Button"), 2);
}

}  // namespace
