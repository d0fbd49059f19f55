/*
 * Steps one junction's wire per tap and tests the combination of all four. onTapDown shows piece
 * i, advances i and stores it in the static lightJoinValues, then LightJoinCheck compares that
 * array with kAnswer. The junction whose tap completes the answer opens the door through its own
 * references, so each one needs them set.
 */
#include "game/chapters/school/LightJoin.h"

#include <algorithm>
#include <string>

#include "game/audio/AudioManager.h"
#include "game/interaction/PuzzleSteps.h"
#include "game/story/Dialogue.h"

namespace game {

void LightJoin::describeRules(eng::Rules<LightJoin>& rules) {
    rules.required("Door", &LightJoin::Door, "set it to the door the wires open");
    rules.required("DoorCollider", &LightJoin::DoorCollider, "set it to that door's walk-through");
    rules.check([](const LightJoin& self, const eng::RuleScene&, eng::RuleProblems& out) {
        const std::string where = self.object().path() + ": LightJoin.";
        if (self.wireValue < 1 || self.wireValue > kJunctions)
            out.push_back(where + "wireValue: " + std::to_string(self.wireValue) + " is not a junction 1 to 4");
        if (self.leftObjects.size() != kJunctions)
            out.push_back(where + "leftObjects: list the 4 junctions, not " + std::to_string(self.leftObjects.size()));
        if (self.i < 1 || self.i > kJunctions)
            out.push_back(where + "i: " + std::to_string(self.i) + " is not a wire piece 1 to 4");
    });
}

void LightJoin::onTapDown() {
    playSound("Electricity");
    if (i < 1 || i > kJunctions) return;
    const eng::Ref<eng::SceneObject>* wires[] = {&wire1, &wire2, &wire3, &wire4};
    for (int k = 1; k <= kJunctions; ++k)
        steps::show(*wires[k - 1], *this, "LightJoin.wire" + std::to_string(k), k == i);
    // After piece 3 i is 4, after piece 4 it is 1. The slot thus holds the piece after the shown
    // one, so kAnswer 4, 1, 2, 3 means pieces 3, 4, 1, 2 are showing.
    i = i % kJunctions + 1;
    if (steps::writeSlot(lightJoinValues, wireValue, i, *this, "LightJoin", "wireValue", "the wire turns but joins nothing"))
        LightJoinCheck();
}

void LightJoin::LightJoinCheck() {
    // Slots 1 to 4 line up with kAnswer's entries 0 to 3.
    if (!std::equal(kAnswer.begin(), kAnswer.end(), lightJoinValues.begin() + 1)) return;
    // With the junctions' colliders off, taps cannot turn a solved wire or run this again.
    for (std::size_t k = 0; k < leftObjects.size(); ++k)
        steps::setCollider(leftObjects[k], *this, "LightJoin.leftObjects " + std::to_string(k), false);
    steps::show(lightObject, *this, "LightJoin.lightObject", true);
    steps::show(DoorCollider, *this, "LightJoin.DoorCollider", true);
    playSound("Door Open");
    steps::turn(Door, *this, "LightJoin.Door", {0, 0, 30}, 2);
    showDialogue(47);
    retireDialogueTrigger(5);
}

}  // namespace game
