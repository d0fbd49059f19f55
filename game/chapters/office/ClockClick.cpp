/*
 * Counts quarters and hours on each tap, poses the hands from those counts and sets the lamps. The
 * counts then go into the shared ClockTime::time array, and the wall's answer is tested once both
 * are written. start() must record the authored counts and poses before the first tap, because
 * placeHands measures every turn from them.
 */
#include "game/chapters/office/ClockClick.h"

#include <string>

#include "game/audio/AudioManager.h"
#include "game/chapters/office/ClockTime.h"
#include "game/chapters/office/OfficeSteps.h"

namespace game {

namespace {
// Slot 0 is refused, so a position left at its default of 0 counts as not set.
bool isSlot(int place) { return place >= 1 && place < static_cast<int>(ClockTime::time.size()); }
}  // namespace

void ClockClick::describeRules(eng::Rules<ClockClick>& rules) {
    rules.required("Minute", &ClockClick::Minute, "set it to the clock's minute hand");
    rules.required("Hour", &ClockClick::Hour, "set it to the clock's hour hand");
    rules.check([](const ClockClick& self, const eng::RuleScene&, eng::RuleProblems& out) {
        const std::string at = self.object().path() + ": ClockClick.";
        if (!isSlot(self.hourArrayPos))
            out.push_back(at + "hourArrayPos: " + std::to_string(self.hourArrayPos) + " is no slot of ClockTime.time (1 to 10)");
        if (!isSlot(self.minuteArrayPos))
            out.push_back(at + "minuteArrayPos: " + std::to_string(self.minuteArrayPos) +
                          " is no slot of ClockTime.time (1 to 10)");
        if (self.h < 0 || self.h > 24) out.push_back(at + "h: " + std::to_string(self.h) + " is no hour count (0 to 24)");
        if (self.m < 0 || self.m > 4) out.push_back(at + "m: " + std::to_string(self.m) + " is no quarter count (0 to 4)");
    });
}

void ClockClick::start() {
    h0 = h;
    m0 = m;
    if (const eng::SceneObject* minute = Minute.get()) minuteRest = minute->transform().localRotation();
    if (const eng::SceneObject* hour = Hour.get()) hourRest = hour->transform().localRotation();
}

void ClockClick::onTapDown() {
    playSound("Knob");
    // The wraps come before the step, so 4 and 24 stay visible for a tap and are written to the
    // slots. After a tap m is 1 to 4, and a full hour is stored as 4, not 0.
    if (m == 4) m = 0;
    if (h == 24) h = 0;
    // The test uses m before it is raised: from h 11 and m 3, a tap gives m 4 and h 12. The next
    // tap gives m 1 and leaves h at 12.
    if (m++ == 3) ++h;
    placeHands();
    if (h == 12) {
        steps::show(PM, *this, "ClockClick.PM", true);
        steps::show(AM, *this, "ClockClick.AM", false);
    } else if (h == 24 || h == 0) {
        steps::show(PM, *this, "ClockClick.PM", false);
        steps::show(AM, *this, "ClockClick.AM", true);
    }
    const char* consequence = "the clock turns but counts for no slot";
    const bool hourWritten = steps::writeSlot(ClockTime::time, hourArrayPos, h, *this, "ClockClick",
                                              "hourArrayPos", consequence);
    const bool minuteWritten = steps::writeSlot(ClockTime::time, minuteArrayPos, m, *this, "ClockClick",
                                                "minuteArrayPos", consequence);
    // Both writes are tried before either result is looked at, and a failure of one skips the
    // test.
    if (!hourWritten || !minuteWritten) return;
    if (ClockTime* wall = ClockTime::clockTimeInstance.get()) wall->CheckTime();
}

// With m0 at 1, m at 3 turns the minute hand -180 degrees from rest. When m wraps from 4 to 1 the
// angle goes from -270 to 0, which is the same pose as one more step of -90.
void ClockClick::placeHands() {
    // Whole turns drop out: four quarters and twelve hours bring a hand round.
    const auto about = [](float degrees) { return eng::Quat::axisAngle({1, 0, 0}, degrees); };
    if (eng::SceneObject* minute = Minute.get())
        minute->transform().setLocalRotation(minuteRest * about(kQuarterTurn * static_cast<float>(m - m0)));
    if (eng::SceneObject* hour = Hour.get())
        hour->transform().setLocalRotation(hourRest * about(kHourTurn * static_cast<float>(h - h0)));
}

}  // namespace game
