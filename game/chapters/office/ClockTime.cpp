/*
 * Compares the counts the clocks have written into the shared time array with a fixed answer, and
 * opens the second hallway when they all match. ClockClick calls CheckTime after writing its two
 * slots, so the last clock set right triggers the opening.
 */
#include "game/chapters/office/ClockTime.h"

#include <algorithm>
#include <string>

#include "game/audio/AudioManager.h"
#include "game/chapters/office/OfficeSteps.h"
#include "game/story/Dialogue.h"

namespace game {

namespace {
// Two slots for each of five clocks fill places 1 to 10; place 0 is left out of the comparison.
constexpr std::array<int, 11> kAnswer{0, 7, 4, 20, 2, 1, 2, 15, 4, 13, 1};
}  // namespace

void ClockTime::describeRules(eng::Rules<ClockTime>& rules) {
    rules.required("Hallway2Door", &ClockTime::Hallway2Door, "set it to the door leaf to the second hallway");
    rules.required("DoorCollider", &ClockTime::DoorCollider, "set it to that door's walk-through");
    rules.check([](const ClockTime& self, const eng::RuleScene&, eng::RuleProblems& out) {
        if (self.clock.size() != kClocks)
            out.push_back(self.object().path() + ": ClockTime.clock: " + std::to_string(self.clock.size()) +
                          " entries; the wall has five clocks, entries 0 to 4");
    });
}

void ClockTime::CheckTime() {
    if (!std::equal(time.begin() + 1, time.end(), kAnswer.begin() + 1)) return;
    // Switching the clocks' colliders off first keeps later taps from changing the solved times or
    // replaying the door.
    for (const auto& c : clock) office::setCollider(c, *this, "ClockTime.clock", false);
    playSound("Door Open");
    steps::turn(Hallway2Door, *this, "ClockTime.Hallway2Door", {0, 0, 30}, 2);
    steps::show(DoorCollider, *this, "ClockTime.DoorCollider", true);
    showDialogue(32);
    retireDialogueTrigger(5);
}

}  // namespace game
