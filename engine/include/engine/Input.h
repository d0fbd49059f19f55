#pragma once
// Touches, mouse, keyboard and screen, as the game reads them each frame.
//
// Screen positions are in pixels from the bottom-left corner, y upward. The host
// queues what the device reported between frames; at the start of each frame the
// world applies the queue, so each touch is seen in every phase it went through:
// a touch that goes down and up between two frames is Began in one frame and
// Ended in the next.
#include <deque>
#include <vector>

#include "engine/Math.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 deltaPosition;  // movement since the last frame
};

// Keys the game and the hosts use; letters and digits are their ASCII codes.
enum class Key : int {
    None = 0,
    Backspace = 8,
    Enter = 13,
    Escape = 27,
    Space = 32,
    Left = 256,
    Right,
    Up,
    Down,
    F11,
};

class Input {
public:
    static constexpr int kMouseButtons = 3;

    // The host's side.
    void touchDown(int fingerId, Vec2 position);
    void touchMove(int fingerId, Vec2 position);
    void touchUp(int fingerId, Vec2 position);
    void touchCancel(int fingerId);
    void mouseMove(Vec2 position);
    void mouseButton(int button, bool down);
    void key(Key key, bool down);
    void setScreen(int width, int height, float dotsPerInch);

    // Applies the queued reports; the world calls it at the start of each frame.
    void beginFrame();

    // The game's side.
    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& touch(int index) const { return touches_[static_cast<std::size_t>(index)]; }
    Vec2 mousePosition() const { return mousePosition_; }
    bool mouseHeld(int button) const { return valid(button) && mouseHeld_[button]; }
    bool mouseDown(int button) const { return valid(button) && mouseDown_[button]; }
    bool mouseUp(int button) const { return valid(button) && mouseUp_[button]; }
    bool keyHeld(Key k) const;
    bool keyDown(Key k) const;
    bool keyUp(Key k) const;
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    float dotsPerInch() const { return dotsPerInch_; }

private:
    enum class Kind { TouchDown, TouchMove, TouchUp, TouchCancel, MouseMove, MouseButton, Key };
    struct Report {
        Kind kind;
        int id = 0;
        Vec2 position;
        bool down = false;
    };
    static bool valid(int button) { return button >= 0 && button < kMouseButtons; }
    bool apply(const Report& r);  // false: the report must wait for the next frame
    Touch* findTouch(int fingerId);

    std::deque<Report> queue_;
    std::vector<Touch> touches_;
    Vec2 mousePosition_;
    bool mouseHeld_[kMouseButtons] = {};
    bool mouseDown_[kMouseButtons] = {};
    bool mouseUp_[kMouseButtons] = {};
    std::vector<int> keysHeld_, keysDown_, keysUp_;
    int screenWidth_ = 1280;
    int screenHeight_ = 720;
    float dotsPerInch_ = 160;
};

}  // namespace eng
