#pragma once
// Turns the desktop's events into what a phone would report, for the game's
// input: the left mouse button is a finger (click = tap, drag = swipe, from the
// right edge too), the right button or Escape is a two-finger pinch, real
// touches pass through as touches, and keys as keys. F11 and closing the
// window are the desktop's own.
//
// Positions become framebuffer pixels from the bottom-left corner: SDL counts
// screen points from the top-left.
#include <map>

#include <SDL.h>

#include "engine/Input.h"
#include "engine/Math.h"

namespace desktop {

class PointerInput {
public:
    static constexpr int kMouseFinger = 0;
    static constexpr int kPinchFingers[2] = {1000, 1001};
    static constexpr int kFirstTouchFinger = 1;
    static constexpr int kPinchFrames = 6;

    explicit PointerInput(eng::Input& input) : input_(input) {}

    // The window's size in points and its framebuffer's in pixels.
    void setWindow(eng::Vec2 points, eng::Vec2 pixels);

    enum class Action { None, ToggleFullscreen, Quit };
    // Queues what the event means for the game; what it means for the window
    // is returned.
    Action handle(const SDL_Event& event);
    // Moves a pinch in progress on by one frame; call before each frame step.
    void beforeFrame();

private:
    eng::Vec2 fromPoints(int x, int y) const;
    eng::Vec2 fromTouch(float x, float y) const;
    void startPinch();

    eng::Input& input_;
    eng::Vec2 points_{1280, 720}, pixels_{1280, 720};
    bool mouseFingerDown_ = false;
    int pinchStep_ = -1;  // -1: no pinch; else the frames of it done
    std::map<SDL_FingerID, int> fingers_;
    int nextFinger_ = kFirstTouchFinger;
};

}  // namespace desktop
