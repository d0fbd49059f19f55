// The six memory panels of fixtures/scenes/Panels.json: the sequence a start
// button shows, completion on any six taps in a row however many came before,
// each pad counting for its own panel, and the portal door after the sixth.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LabPlay.h"
#include "engine/Renderer.h"
#include "game/chapters/lab/CloneClickStart.h"

namespace {

using game::CloneClickStart;
using labtest::Play;

const std::vector<std::vector<int>> kSequences = {
    {}, {1, 5, 9, 3, 7, 2}, {2, 4, 6, 8, 1, 3}, {9, 8, 7, 6, 5, 4}, {3, 3, 1, 4, 1, 5}, {5, 1, 5, 9, 2, 6}, {7, 2, 8, 1, 9, 3}};

std::string pad(int panel, int n) { return "/Panel " + std::to_string(panel) + "/Pads/Pad " + std::to_string(n); }

void tapPads(Play& play, int panel, const std::vector<int>& pads) {
    for (int n : pads) play.tap(pad(panel, n));
}

// Far below the resting glow: dark, or just beginning to glow again.
bool dark(Play& play, const std::string& path) {
    return play.get<eng::Renderer>(path).materials[0].emission.g < 0.2f * CloneClickStart::kGlow.g;
}

TEST(Panels, TheStartButtonShowsItsSequenceOnePadDarkAtATimeAndHoldsThePadsMeanwhile) {
    Play play("Panels");
    ASSERT_TRUE(play.started);
    play.tap("/Panel 1/Start 1");
    EXPECT_EQ(play.plays("Right Answer"), 1);
    EXPECT_FALSE(play.colliderOn("/Panel 1/Start 1"));
    play.wait(1.05f);
    for (int n = 1; n <= 9; ++n) EXPECT_FALSE(play.colliderOn(pad(1, n))) << n;
    for (int step = 0; step < 6; ++step) {
        play.wait(1.0f);  // the pad's darkening has ended; it glows again over the next second
        const int shown = kSequences[1][static_cast<std::size_t>(step)];
        for (int n = 1; n <= 9; ++n) EXPECT_EQ(dark(play, pad(1, n)), n == shown) << "step " << step << " pad " << n;
        play.wait(1.0f);
    }
    EXPECT_EQ(play.plays("Digital Button 2"), 6);
    play.run("frames 2");
    for (int n = 1; n <= 9; ++n) {
        EXPECT_TRUE(play.colliderOn(pad(1, n))) << n;
        EXPECT_FALSE(dark(play, pad(1, n))) << n;
    }
    EXPECT_TRUE(play.colliderOn("/Panel 1/Start 1"));
    EXPECT_EQ(Play::complaints(), "");
}

TEST(Panels, AnySixTapsInARowCompleteThePanelAlsoAfterHundredsOfWrongOnes) {
    Play play("Panels");
    ASSERT_TRUE(play.started);
    // Far past the hundred taps a fixed history would hold.
    for (int k = 0; k < 75; ++k) tapPads(play, 1, {4, 6});
    EXPECT_EQ(CloneClickStart::Base[1], 0);
    tapPads(play, 1, {1, 5, 9, 3, 7});
    EXPECT_EQ(CloneClickStart::Base[1], 0) << "five of six";
    EXPECT_EQ(play.plays("Air Whoosh"), 0);
    tapPads(play, 1, {2});
    EXPECT_EQ(CloneClickStart::Base[1], 1);
    EXPECT_EQ(play.plays("Air Whoosh"), 9);
    EXPECT_EQ(play.get<CloneClickStart>("/Panel 1/Start 1").completeEnable, 1);
    EXPECT_FALSE(play.colliderOn("/Panel 1/Start 1"));
    play.wait(1.1f);
    for (int n = 1; n <= 9; ++n) {
        EXPECT_FALSE(play.colliderOn(pad(1, n))) << n;
        EXPECT_TRUE(dark(play, pad(1, n))) << n;
        const eng::Color c = play.get<eng::Renderer>(pad(1, n)).materials[0].color;
        EXPECT_LT(c.r + c.g + c.b, 0.01f) << n;
    }
    EXPECT_TRUE(play.find("Portal Door UI").activeSelf()) << "one panel of six";
    EXPECT_EQ(Play::complaints(), "");
}

TEST(Panels, APadCountsForItsOwnPanelOnly) {
    Play play("Panels");
    ASSERT_TRUE(play.started);
    // Panel 1's sequence on panel 2's pads, and panel 2's split over both panels.
    tapPads(play, 2, kSequences[1]);
    tapPads(play, 1, {2, 4, 6});
    tapPads(play, 2, {8, 1, 3});
    EXPECT_EQ(CloneClickStart::Base[1], 0);
    EXPECT_EQ(CloneClickStart::Base[2], 0);
    tapPads(play, 2, kSequences[2]);
    EXPECT_EQ(CloneClickStart::Base[2], 1);
    EXPECT_EQ(CloneClickStart::Base[1], 0);
}

TEST(Panels, TheSixthPanelOpensThePortalDoorAndTheFifthDoesNot) {
    Play play("Panels");
    ASSERT_TRUE(play.started);
    for (int panel = 1; panel <= 5; ++panel) tapPads(play, panel, kSequences[static_cast<std::size_t>(panel)]);
    EXPECT_EQ(play.plays("Door Open"), 0);
    EXPECT_TRUE(play.find("Portal Door UI").activeSelf());
    EXPECT_FALSE(play.find("Portal Door Collider").activeSelf());
    tapPads(play, 6, kSequences[6]);
    EXPECT_EQ(play.plays("Door Open"), 1);
    EXPECT_FALSE(play.find("Portal Door UI").activeSelf());
    EXPECT_TRUE(play.find("Portal Door Collider").activeSelf());
    EXPECT_FALSE(play.find("Panels Talk").activeSelf()) << "dialogue trigger 9 retired";
    play.wait(2.1f);
    play.run("expect rotation \"Portal Door\" 0 0 -30");
    EXPECT_EQ(Play::complaints(), "");
}

}  // namespace
