#pragma once
// The interface event system: which widget is under a screen point, presses of
// buttons and drags of sliders from touches and the mouse.
//
// An element is a widget (an object with a UiRect on an active canvas, active
// in the hierarchy) that catches taps: it carries an enabled raycast-target
// Image or Text, or a Button or Slider. Where elements overlap, the one drawn
// on top (see Canvas.h for the order) takes the tap, and nothing below it does.
#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/Ref.h"

namespace eng {

class Button;
class Canvas;
class SceneObject;
class Selectable;

// Where a player would tap to press a button, or why they could not.
struct PressPoint {
    bool reachable = false;
    Vec2 point;          // the button's centre on screen, in whole pixels
    std::string reason;  // why it cannot be pressed, when it cannot
};

class Interface {
public:
    // Presses buttons and moves sliders from this frame's touches and mouse
    // button 0; the world calls it once a frame, right after applying input.
    void dispatch(const Input& input);

    // Whether an element is under the screen point.
    bool pointerOverElement(Vec2 screenPoint) const;
    // The object of the topmost element under the point; null when none.
    SceneObject* elementAt(Vec2 screenPoint) const;
    // The selectable that a tap at the point reaches: the nearest one on the
    // topmost element's object or its ancestors; null when none.
    Selectable* selectableAt(Vec2 screenPoint) const;

    // Where a player taps to press the button: its centre, which must be on
    // screen and not covered by another element, on an active, interactable
    // button. Scripted runs tap there through the input, as a finger would.
    PressPoint pressPoint(const Button& button) const;

    // Every canvas, in creation order, active or not.
    const std::vector<Canvas*>& canvases() const { return canvases_; }

    // The player's reading and reach preferences, for every canvas at once.
    // Texts that follow the text size are drawn this many times their
    // authored size, as far as their rectangles allow (see Text).
    float textScale() const { return textScale_; }
    void setTextScale(float scale) { textScale_ = scale > 0 ? scale : 1; }
    // Widgets that follow the layout (UiRect::mirrorsWithLayout) lay out from
    // the other side: what was authored at the right edge stands at the left
    // (a left-handed player).
    bool mirrored() const { return mirrored_; }
    void setMirrored(bool mirrored) { mirrored_ = mirrored; }

private:
    friend class Canvas;
    void add(Canvas& canvas) { canvases_.push_back(&canvas); }
    void remove(Canvas& canvas) { std::erase(canvases_, &canvas); }

    void down(int pointer, Vec2 point);
    void drag(int pointer, Vec2 point);
    void up(int pointer, Vec2 point, bool released);

    std::vector<Canvas*> canvases_;
    // The selectable each held pointer (touch id, or -1 for the mouse) went down on.
    struct Held {
        int pointer;
        Ref<Selectable> target;
    };
    std::vector<Held> held_;
    float textScale_ = 1;
    bool mirrored_ = false;
};

}  // namespace eng
