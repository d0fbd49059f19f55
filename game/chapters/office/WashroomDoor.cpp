/*
 * Steps a stall door through its three states and reports each new one to WashroomCheck. A tap
 * looks up the current state in kFrom, swings to the angle found there, takes on the next state,
 * stores it in the door's slot and has the whole pattern tested.
 */
#include "game/chapters/office/WashroomDoor.h"

#include <string>

#include "engine/Tween.h"
#include "game/audio/AudioManager.h"
#include "game/chapters/office/WashroomCheck.h"
#include "game/chapters/office/OfficeSteps.h"

namespace game {

namespace {
// What a tap does from each state: the angle the door swings to and its new state.
struct Swing {
    float angle;
    int next;
};
// Indexed by the current state; entry 0 only fills the place, as states start at 1. From 3 the
// door goes to -30 and state 1, then to 30 and state 2, then to 0 and state 3.
constexpr Swing kFrom[] = {{}, {30, 2}, {0, 3}, {-30, 1}};
}  // namespace

void WashroomDoor::describeRules(eng::Rules<WashroomDoor>& rules) {
    rules.check([](const WashroomDoor& self, const eng::RuleScene&, eng::RuleProblems& out) {
        const int doors = static_cast<int>(WashroomCheck::WashDoor.size());
        if (self.arrayNumber < 0 || self.arrayNumber >= doors)
            out.push_back(self.object().path() + ": WashroomDoor.arrayNumber: " + std::to_string(self.arrayNumber) +
                          " is no door slot (0 to " + std::to_string(doors - 1) + ")");
    });
}

void WashroomDoor::onTapDown() {
    playSound("Knob");
    // Keeps the lookup inside kFrom; a door in any other state only sounds.
    if (pos < 1 || pos > 3) return;
    const Swing swing = kFrom[pos];
    eng::tween::localRotate(object(), {0, 0, swing.angle}, 1);
    pos = swing.next;
    // The door slots run from 0, unlike the other pieces' slots.
    const int doors = static_cast<int>(WashroomCheck::WashDoor.size());
    if (arrayNumber < 0 || arrayNumber >= doors) {
        office::reportIndex(*this, "WashroomDoor", "arrayNumber", arrayNumber, 0, doors - 1,
                            "the door swings but counts for no slot");
        return;
    }
    WashroomCheck::WashDoor[static_cast<std::size_t>(arrayNumber)] = pos;
    if (WashroomCheck* washroom = WashroomCheck::washroomCheckInstance.get()) washroom->CheckDoors();
}

}  // namespace game
