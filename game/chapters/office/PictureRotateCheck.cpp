/*
 * Tests the shared ring counts and, once they all match, retires the puzzle and opens the
 * meeting-room door. PictureRotate calls Checking after each count it stores, so most calls end at
 * the first test.
 */
#include "game/chapters/office/PictureRotateCheck.h"

#include <algorithm>
#include <string>

#include "game/audio/AudioManager.h"
#include "game/chapters/office/PictureRotate.h"
#include "game/chapters/office/OfficeSteps.h"
#include "game/story/Dialogue.h"

namespace game {

void PictureRotateCheck::describeRules(eng::Rules<PictureRotateCheck>& rules) {
    rules.required("meetingRoomDoor", &PictureRotateCheck::meetingRoomDoor, "set it to the meeting-room door leaf");
    rules.required("doorCollider", &PictureRotateCheck::doorCollider, "set it to that door's walk-through");
    rules.check([](const PictureRotateCheck& self, const eng::RuleScene&, eng::RuleProblems& out) {
        // Only the length is tested. Entry order does not matter, since Checking treats the
        // entries alike.
        if (self.roundObjects.size() != kRings)
            out.push_back(self.object().path() + ": PictureRotateCheck.roundObjects: " +
                          std::to_string(self.roundObjects.size()) + " entries; the picture has ten rings, entries 0 to 9");
    });
}

void PictureRotateCheck::Checking() {
    // The search starts at slot 1 because slot 0 stays 0 and would block the answer. A count of 11
    // fails just as 0 does.
    if (!std::all_of(roundPosition.begin() + 1, roundPosition.end(),
                     [](int steps) { return steps == PictureRotate::kUpright; }))
        return;
    // The rings go dead so that no later tap can change the counts or run the opening again. The
    // arrows must go as well, because a move of the selection would switch a ring's collider back
    // on.
    for (const auto& ring : roundObjects) office::setCollider(ring, *this, "PictureRotateCheck.roundObjects", false);
    steps::show(arrowUp, *this, "PictureRotateCheck.arrowUp", false);
    steps::show(arrowDown, *this, "PictureRotateCheck.arrowDown", false);
    playSound("Door Open");
    steps::turn(meetingRoomDoor, *this, "PictureRotateCheck.meetingRoomDoor", {0, 0, 30}, 2);
    steps::show(doorCollider, *this, "PictureRotateCheck.doorCollider", true);
    showDialogue(43);
    retireDialogueTrigger(3);
}

}  // namespace game
