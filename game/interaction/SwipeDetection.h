#pragma once
// Quick one-finger swipes: a horizontal one raises a pending turn for the room,
// one at the right edge (the left in a left-handed layout) slides the
// inventory panel instead; a gesture with a second finger is a pinch, never a
// swipe. At set-up it also decides whether the device counts as a tablet.
#include "engine/Behaviour.h"
#include "engine/ClassValues.h"
#include "engine/Fields.h"
#include "engine/Math.h"

namespace game {

class SwipeDetection : public eng::Behaviour {
public:
    static constexpr float MAX_SWIPE_TIME = 0.5f;       // seconds: longest swipe
    static constexpr float MIN_SWIPE_DISTANCE = 0.05f;  // screen widths: shortest swipe

    // Pending swipes, until the room turn takes them; and the tablet test.
    static inline bool swipedRight = false;
    static inline bool swipedLeft = false;
    static inline bool isTablet = false;
    EQ_CLASS_VALUES(SwipeDetection, swipedRight, swipedLeft, isTablet)

    EQ_FIELDS(SwipeDetection)

    // Set by code: where (in screen widths) and when the swipe began.
    eng::Vec2 startPos;
    double startTime = 0;
    bool pinched = false;  // another finger was down since then: no swipe

    void setUp() override;
    void update() override;

    // isTablet = not much longer than wide, and a diagonal above 6.5 inches.
    static void TabOrMobile();
    static float DeviceDiagonalSizeInInches();
};

}  // namespace game
