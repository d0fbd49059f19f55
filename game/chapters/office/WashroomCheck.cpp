/*
 * Compares the eight stall-door states with the answer and, on a match, freezes the doors and
 * reveals the clues. WashroomDoor stores its state before calling CheckDoors, so the test sees the
 * tap just made.
 */
#include "game/chapters/office/WashroomCheck.h"

#include <string>

#include "game/audio/AudioManager.h"
#include "game/chapters/office/OfficeSteps.h"
#include "game/story/Dialogue.h"

namespace game {

namespace {
// States as in WashroomDoor.pos, by arrayNumber: 2 is 30 degrees, 1 is -30 and 3 is straight. From
// all straight, slots 2 and 4 already match; a 1 takes one tap and a 2 takes two.
constexpr std::array<int, 8> kPattern{2, 1, 3, 2, 3, 2, 1, 1};
}  // namespace

void WashroomCheck::describeRules(eng::Rules<WashroomCheck>& rules) {
    rules.required("segments1", &WashroomCheck::segments1, "set it to the first segment-display clue");
    rules.required("segments2", &WashroomCheck::segments2, "set it to the second segment-display clue");
    rules.required("segment3", &WashroomCheck::segment3, "set it to the third segment-display clue");
    rules.check([](const WashroomCheck& self, const eng::RuleScene&, eng::RuleProblems& out) {
        if (self.doors.size() != WashDoor.size())
            out.push_back(self.object().path() + ": WashroomCheck.doors: " + std::to_string(self.doors.size()) +
                          " entries; the washroom has eight stall doors, entries 0 to 7");
    });
}

void WashroomCheck::CheckDoors() {
    if (WashDoor != kPattern) return;
    playSound("Light Button");
    // With the doors dead, the pattern can be neither disturbed nor matched a second time.
    for (const auto& door : doors) office::setCollider(door, *this, "WashroomCheck.doors", false);
    steps::show(segments1, *this, "WashroomCheck.segments1", true);
    steps::show(segments2, *this, "WashroomCheck.segments2", true);
    steps::show(segment3, *this, "WashroomCheck.segment3", true);
    showDialogue(23);
}

}  // namespace game
