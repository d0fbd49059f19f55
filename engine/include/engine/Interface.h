#pragma once
// Interface widgets: a canvas of anchored rectangles with images, buttons and text.
// (First cut: the parts the world's frame step calls. To be completed.)
#include "engine/Input.h"

namespace eng {

class Interface {
public:
    // Presses buttons from this frame's taps.
    void dispatch(const Input& input);
    // Whether an interface element that takes taps is under the screen point.
    bool pointerOverElement(Vec2 screenPoint) const;
};

}  // namespace eng
