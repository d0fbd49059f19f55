#pragma once
// One clock of the Working room's clock wall. A tap moves the minute hand a
// quarter hour and every fourth tap the hour hand one hour; the AM and PM
// lamps change at noon and midnight. Its hour and quarter counts go into two
// slots of ClockTime.time, and the wall's answer is tested after every tap.
//
// The hands are placed from the counts, not turned from their last pose: the
// authored pose is the pose at the authored counts, so the hands always show
// what the counts hold.
#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/SceneRules.h"

namespace game {

class ClockClick : public eng::Behaviour {
public:
    static constexpr float kQuarterTurn = -90;  // the minute hand, about its own x axis, per tap
    static constexpr float kHourTurn = -30;     // the hour hand, per hour

    int h = 0;  // hours, 0 to 24: twice round the dial
    int m = 0;  // quarters past the hour, 1 to 3; 4 and 0 are the full hour
    eng::Ref<eng::SceneObject> Minute, Hour;
    eng::Ref<eng::SceneObject> AM, PM;
    int hourArrayPos = 0, minuteArrayPos = 0;  // slots of ClockTime.time, 1 to 10
    EQ_FIELDS(ClockClick, h, m, Minute, Hour, AM, PM, hourArrayPos, minuteArrayPos)
    static void describeRules(eng::Rules<ClockClick>& rules);

    void start() override;
    void onTapDown() override;

private:
    void placeHands();

    // The authored counts and hand poses, taken at start.
    int h0 = 0, m0 = 0;
    eng::Quat minuteRest, hourRest;
};

}  // namespace game
