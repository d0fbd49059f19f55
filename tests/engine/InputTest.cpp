/*
 * Feeds raw touch, mouse and key events to the input and checks what each frame reports. Events
 * gather between calls of beginFrame(), which turns them into the state that the queries read
 * until the next call. A press and a release that arrive together are spread over two frames, so
 * that neither is lost.
 */
#include <gtest/gtest.h>

#include "engine/Input.h"

using eng::TouchPhase;

TEST(InputFrames, ATouchDownAndUpBetweenTwoFramesIsSeenInBothPhases) {
    eng::Input input;
    input.touchDown(1, {10, 10});
    input.touchUp(1, {10, 10});
    input.beginFrame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Began);
    // No new event arrives here: the release held back from the first frame is delivered now, and
    // the touch disappears one frame later.
    input.beginFrame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Ended);
    input.beginFrame();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST(InputFrames, MovementAddsUpWithinAFrameAndStillTouchesStandStill) {
    eng::Input input;
    input.touchDown(1, {0, 0});
    input.beginFrame();
    input.touchMove(1, {5, 0});
    input.touchMove(1, {8, 2});
    input.beginFrame();
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Moved);
    // The two moves are 5,0 and then 3,2 further, which add up to 8,2; reporting just the last one
    // would lose distance.
    EXPECT_EQ(input.touch(0).deltaPosition, (eng::Vec2{8, 2}));
    input.beginFrame();
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(input.touch(0).deltaPosition, (eng::Vec2{0, 0}));
}

TEST(InputFrames, MouseButtonsAndKeysReportTheirFrameOfChange) {
    eng::Input input;
    input.mouseButton(0, true);
    input.mouseButton(0, false);
    input.key(eng::Key::Escape, true);
    input.beginFrame();
    EXPECT_TRUE(input.mouseDown(0));
    // The button counts as held in the frame of its press although it has already been let go.
    EXPECT_TRUE(input.mouseHeld(0));
    EXPECT_TRUE(input.keyDown(eng::Key::Escape));
    input.beginFrame();
    EXPECT_TRUE(input.mouseUp(0)) << "the release waits for its own frame";
    EXPECT_FALSE(input.mouseHeld(0));
    // The key was not released, so it stays held, but its press is reported for a single frame.
    EXPECT_FALSE(input.keyDown(eng::Key::Escape));
    EXPECT_TRUE(input.keyHeld(eng::Key::Escape));
    EXPECT_FALSE(input.mouseDown(7)) << "an unknown button is never down";
}
