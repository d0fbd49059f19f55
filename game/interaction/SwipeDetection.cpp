#include "game/interaction/SwipeDetection.h"

#include <algorithm>
#include <cmath>

#include "engine/Input.h"
#include "engine/Interface.h"
#include "engine/World.h"
#include "game/flow/SlideUI.h"

namespace game {

namespace {
// Swipes that start (outward) or end (inward) beyond this, in screen widths
// from the far side, move the inventory panel instead of the room.
constexpr float kPanelEdge = 0.8f;
}  // namespace

void SwipeDetection::setUp() { TabOrMobile(); }

void SwipeDetection::update() {
    const eng::Input& input = world().input();
    if (input.touchCount() == 0) return;
    const eng::Touch& touch = input.touch(0);
    // Both axes in screen widths, so a move counts the same either way.
    const float width = static_cast<float>(input.screenWidth());
    const eng::Vec2 at{touch.position.x / width, touch.position.y / width};

    // Swipes are one finger's: a second finger at any time makes the gesture a
    // pinch, whose fingers also travel sideways but must never turn the room.
    const bool severalFingers = input.touchCount() > 1;
    if (touch.phase == eng::TouchPhase::Began) {  // a swipe starts
        startPos = at;
        startTime = world().time().time;
        pinched = severalFingers;
        return;
    }
    pinched = pinched || severalFingers;
    if (touch.phase != eng::TouchPhase::Ended || pinched) return;

    // A swipe is quick, long enough and mostly sideways.
    if (world().time().time - startTime > MAX_SWIPE_TIME) return;
    const eng::Vec2 d = at - startPos;
    if (d.length() < MIN_SWIPE_DISTANCE) return;
    if (std::abs(d.x) <= std::abs(d.y)) return;  // vertical or diagonal

    // The panel's edge is the right one, or the left in a mirrored (left-handed)
    // layout: a swipe toward it that starts near it slides the panel out, one
    // away from it that ends near it slides the panel back in.
    const bool mirrored = world().ui().mirrored();
    auto nearEdge = [mirrored](float x) { return (mirrored ? 1 - x : x) > kPanelEdge; };
    const bool towardEdge = (d.x > 0) != mirrored;
    SlideUI* panel = SlideUI::slideUIInstance.get();
    if (towardEdge && nearEdge(startPos.x)) {
        if (panel) panel->SlideOut();
    } else if (!towardEdge && nearEdge(at.x)) {
        if (panel) panel->SlideIn();
    } else {
        (d.x > 0 ? swipedRight : swipedLeft) = true;
    }
}

float SwipeDetection::DeviceDiagonalSizeInInches() {
    const eng::Input& input = eng::World::current().input();
    const float dpi = input.dotsPerInch();
    if (dpi <= 0) return 0;  // density unknown: no size to speak of, rather than an endless one
    const float w = static_cast<float>(input.screenWidth()) / dpi;
    const float h = static_cast<float>(input.screenHeight()) / dpi;
    return std::sqrt(h * h + w * w);
}

void SwipeDetection::TabOrMobile() {
    const eng::Input& input = eng::World::current().input();
    const float longSide = static_cast<float>(std::max(input.screenWidth(), input.screenHeight()));
    const float shortSide = static_cast<float>(std::min(input.screenWidth(), input.screenHeight()));
    isTablet = shortSide > 0 && longSide / shortSide < 2.0f && DeviceDiagonalSizeInInches() > 6.5f;
}

}  // namespace game
