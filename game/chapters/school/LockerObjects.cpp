#include "game/chapters/school/LockerObjects.h"

#include <string>

#include "game/audio/AudioManager.h"
#include "game/interaction/PuzzleSteps.h"
#include "game/save/ScriptDataToSave.h"

namespace game {

void LockerObjects::describeRules(eng::Rules<LockerObjects>& rules) {
    rules.required("key", &LockerObjects::key, "set it to the key the lockers give");
    rules.required("clue", &LockerObjects::clue, "set it to the paper that slides out");
    rules.check([](const LockerObjects& self, const eng::RuleScene&, eng::RuleProblems& out) {
        if (self.cupObjects.size() != kLockers + 1)
            out.push_back(self.object().path() + ": LockerObjects.cupObjects: list 49 objects, slot 0 unused and " +
                          "slots 1 to 48 the lockers, not " + std::to_string(self.cupObjects.size()));
    });
}

void LockerObjects::setUp() { lockerObjectInstance.claim(*this); }

void LockerObjects::start() {
    ScriptDataToSave::loadAtPuzzleStart();
    if (done == 1) DisableCollider();
}

void LockerObjects::DisableCollider() {
    for (std::size_t n = 1; n < cupObjects.size() && n <= kLockers; ++n)
        steps::setCollider(cupObjects[n], *this, "LockerObjects.cupObjects " + std::to_string(n), false);
}

void LockerObjects::ObjectsShow() {
    done = 1;
    DisableCollider();
    if (cup1) steps::setCollider(cup1, *this, "LockerObjects.cup1", false);
    if (cup2) steps::setCollider(cup2, *this, "LockerObjects.cup2", false);
    if (cup3) steps::setCollider(cup3, *this, "LockerObjects.cup3", false);
    startSceneRoutine(SlideClue());
}

eng::Routine LockerObjects::SlideClue() {
    // The key can be taken; the paper comes out of the wall. Its resting copy
    // is up at once, where the paper goes: a save made while the paper still
    // slides keeps the drawing.
    steps::setCollider(key, *this, "LockerObjects.key", true);
    if (keyFocus) steps::show(keyFocus, *this, "LockerObjects.keyFocus", true);
    steps::show(clueDublicate, *this, "LockerObjects.clueDublicate", true);
    steps::move(clue, *this, "LockerObjects.clue", {2.5f, -1.53f, -1.935f}, 2);
    co_await eng::Wait(2);
    // And slides across to the bench.
    playSound("Paper Slide");
    steps::move(clue, *this, "LockerObjects.clue", {-5.78f, -1.53f, -1.998f}, 1);
    if (clueFocus) steps::show(clueFocus, *this, "LockerObjects.clueFocus", true);
    co_await eng::Wait(1);
    // Where its resting copy takes over.
    steps::show(clue, *this, "LockerObjects.clue", false);
    co_await eng::Wait(1);
}

}  // namespace game
