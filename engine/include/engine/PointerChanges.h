#pragma once
// A frame's presses, moves and releases in one list, so the interface and the
// colliders follow pointers alike: every touch, then the mouse's left button
// as one more pointer.
#include <vector>

#include "engine/Input.h"

namespace eng {

inline constexpr int kMousePointer = -1;

struct PointerChange {
    int pointer = 0;  // the touch's finger id, or kMousePointer
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
};

// The mouse is Began in the frame it is pressed, Moved in each later frame it
// is held and Ended in the frame it is released.
std::vector<PointerChange> pointerChanges(const Input& input);

}  // namespace eng
