// A mouse stands in for a finger, the right button and Escape pinch, real
// touches pass through, all in framebuffer pixels from the bottom-left.
#include <gtest/gtest.h>

#include "PointerInput.h"

namespace {

using desktop::PointerInput;

// Feeds hand-built SDL events to the pointer and reads back the touches the game would see. Tests
// queue events with handle, then call frame to advance; nothing is read from a real window.
struct Pointer : testing::Test {
    // A window of 640 x 360 points on a screen of twice the density.
    void SetUp() override { pointer.setWindow({640, 360}, {1280, 720}); }

    SDL_Event mouse(Uint32 type, Uint8 button, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x, e.motion.y = y;
        } else {
            e.button.button = button, e.button.x = x, e.button.y = y;
        }
        return e;
    }
    // SDL gives finger positions as fractions of the window from its top-left, so x and y run from
    // 0 to 1 here, unlike the mouse's points.
    SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id, e.tfinger.x = x, e.tfinger.y = y;
        return e;
    }
    SDL_Event key(Uint32 type, SDL_Keycode k) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = k;
        return e;
    }
    // One frame: what the game sees after the queued reports.
    std::vector<eng::Touch> frame() {
        // The pointer goes first, so that what it passes on belongs to the frame input begins
        // next.
        pointer.beforeFrame();
        input.beginFrame();
        return input.touches();
    }

    eng::Input input;
    // Declared after input because it is constructed from it, and members are initialised in
    // declaration order.
    PointerInput pointer{input};
};

}  // namespace

TEST_F(Pointer, AClickIsATapAndADragASwipeInPixelsFromTheBottomLeft) {
    pointer.handle(mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 50));
    auto t = frame();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].phase, eng::TouchPhase::Began);
    // At two pixels per point, (100, 50) starts at pixel (200, 100) from the top-left; its middle
    // is (201, 101), and 720 - 101 = 619 from the bottom.
    EXPECT_EQ(t[0].position, (eng::Vec2{201, 619})) << "the middle of the pixels under point (100, 50)";
    pointer.handle(mouse(SDL_MOUSEMOTION, 0, 300, 50));
    t = frame();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].phase, eng::TouchPhase::Moved);
    // 200 points to the right make 400 pixels.
    EXPECT_EQ(t[0].deltaPosition, (eng::Vec2{400, 0})) << "a horizontal drag moves the finger";
    pointer.handle(mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 300, 50));
    t = frame();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].phase, eng::TouchPhase::Ended);
    EXPECT_FALSE(input.mouseDown(0)) << "the click is a touch, not also a mouse press that would tap twice";
    // An ended touch is reported for one frame and is gone on the next.
    EXPECT_TRUE(frame().empty());
    // Moving without a button pressed only moves the pointer.
    pointer.handle(mouse(SDL_MOUSEMOTION, 0, 10, 10));
    EXPECT_TRUE(frame().empty());
    // 10 * 2 + 1 = 21 from the left, and 720 - 21 = 699 from the bottom.
    EXPECT_EQ(input.mousePosition(), (eng::Vec2{21, 699}));
}

TEST_F(Pointer, TheRightButtonAndEscapePinchWithTwoFingersClosingIn) {
    // Both triggers run on the same pointer, so the second pass also shows that a finished pinch
    // leaves room for another.
    for (SDL_Event start : {mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 5, 5), key(SDL_KEYDOWN, SDLK_ESCAPE)}) {
        EXPECT_EQ(pointer.handle(start), PointerInput::Action::None);
        std::vector<std::vector<eng::Touch>> frames;
        // Collects frames until one has no touches, so the frame that ends the pinch is counted
        // too, hence kPinchFrames + 1.
        for (auto t = frame(); !t.empty(); t = frame()) frames.push_back(t);
        ASSERT_EQ(frames.size(), static_cast<std::size_t>(PointerInput::kPinchFrames + 1));
        ASSERT_EQ(frames.front().size(), 2u);
        EXPECT_EQ(frames.front()[0].phase, eng::TouchPhase::Began);
        EXPECT_EQ(frames.back()[0].phase, eng::TouchPhase::Ended);
        auto gap = [](const std::vector<eng::Touch>& t) { return (t[1].position - t[0].position).length(); };
        EXPECT_LT(gap(frames.back()), gap(frames.front()) / 2);
    }
    EXPECT_FALSE(input.keyHeld(eng::Key::Escape)) << "Escape is the pinch, not a key press as well";
}

TEST_F(Pointer, RealTouchesPassThroughAndTheMouseTheyImitateIsIgnored) {
    pointer.handle(finger(SDL_FINGERDOWN, 77, 0.25f, 0.25f));
    pointer.handle(finger(SDL_FINGERDOWN, 78, 0.75f, 1.0f));
    SDL_Event imitation = mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 160, 90);
    // SDL puts this id on mouse events it makes up from touches; it is what tells this press from
    // a real one.
    imitation.button.which = SDL_TOUCH_MOUSEID;
    pointer.handle(imitation);
    auto t = frame();
    ASSERT_EQ(t.size(), 2u) << "two fingers, no extra touch from the imitated mouse";
    // 0.25 * 1280 = 320 across; 0.25 * 720 = 180 down from the top, which is 540 up from the
    // bottom.
    EXPECT_EQ(t[0].position, (eng::Vec2{320, 540}));
    EXPECT_EQ(t[1].position, (eng::Vec2{960, 0})) << "the bottom edge is row 0";
    EXPECT_NE(t[0].fingerId, t[1].fingerId);
    pointer.handle(finger(SDL_FINGERUP, 77, 0.25f, 0.25f));
    t = frame();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].phase, eng::TouchPhase::Ended);
    // The second finger sent no new report, yet it must stay listed as long as it is down.
    EXPECT_EQ(t[1].phase, eng::TouchPhase::Stationary);
}

TEST_F(Pointer, KeysReachTheGameButF11AndClosingTheWindowAreTheDesktops) {
    EXPECT_EQ(pointer.handle(key(SDL_KEYDOWN, SDLK_F11)), PointerInput::Action::ToggleFullscreen);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(pointer.handle(quit), PointerInput::Action::Quit);
    pointer.handle(key(SDL_KEYDOWN, SDLK_7));
    pointer.handle(key(SDL_KEYDOWN, SDLK_RETURN));
    // Called for its effect: the two queued presses become visible to keyDown in this frame.
    frame();
    // SDL's code for a digit key is its character, so the game's key is compared with '7'
    // directly.
    EXPECT_TRUE(input.keyDown(static_cast<eng::Key>('7')));
    EXPECT_TRUE(input.keyDown(eng::Key::Enter));
    EXPECT_FALSE(input.keyDown(eng::Key::F11));
}
