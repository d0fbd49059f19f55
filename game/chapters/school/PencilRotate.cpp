/*
 * Turns the pencil chosen through PencilArrow::pencilPart and opens the pool door once three
 * angles match. onTapDown adds a step to the static rotationValues and sends the pencil there,
 * then CheckRotationValues compares slots 1 to 3 with kAnswer. The stored numbers are what is
 * judged, so the door can start opening while the last pencil is still turning.
 */
#include "game/chapters/school/PencilRotate.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "game/audio/AudioManager.h"
#include "game/chapters/school/PencilArrow.h"
#include "game/interaction/PuzzleSteps.h"
#include "game/story/Dialogue.h"

namespace game {

void PencilRotate::describeRules(eng::Rules<PencilRotate>& rules) {
    rules.required("swimmingDoor", &PencilRotate::swimmingDoor, "set it to the pool door leaf");
    rules.required("swimmingDoorCollider", &PencilRotate::swimmingDoorCollider, "set it to the pool door's walk-through");
    rules.check([](const PencilRotate& self, const eng::RuleScene&, eng::RuleProblems& out) {
        if (self.pencilObjects.size() != 4)
            out.push_back(self.object().path() + ": PencilRotate.pencilObjects: list 4 objects, slot 0 unused and " +
                          "slots 1 to 3 the pencils, not " + std::to_string(self.pencilObjects.size()));
    });
}

void PencilRotate::onTapDown() {
    playSound("Hammer");
    const int part = PencilArrow::pencilPart;
    if (part < 1 || part > 3) {
        eng::log::error("PencilRotate on '" + object().path() + "': PencilArrow.pencilPart is " + std::to_string(part) +
                        ", not a pencil 1 to 3; nothing turns");
        return;
    }
    // A reference, so the changes below go straight into the shared array.
    int& angle = rotationValues[static_cast<std::size_t>(part)];
    angle += kStep;
    // Angles stay at multiples of 30 from 0 to 330: 330 + 30 becomes 0. The exact comparison with
    // kAnswer needs this, since 480 would not count as 120.
    if (angle == 360) angle = 0;
    // The turn is given the full angle to reach, not the 30-degree step.
    if (static_cast<std::size_t>(part) < pencilObjects.size())
        steps::turn(pencilObjects[static_cast<std::size_t>(part)], *this,
                    "PencilRotate.pencilObjects " + std::to_string(part), {-90, 0, static_cast<float>(angle)}, 1);
    CheckRotationValues();
}

void PencilRotate::CheckRotationValues() {
    if (!std::equal(kAnswer.begin(), kAnswer.end(), rotationValues.begin() + 1)) return;
    const std::pair<eng::Ref<eng::SceneObject>*, const char*> arrows[] = {
        {&arrow1, "PencilRotate.arrow1"}, {&arrow2, "PencilRotate.arrow2"}, {&arrow3, "PencilRotate.arrow3"}};
    // All three markers end up shown but no longer tappable, so the selection rests.
    for (auto [arrow, field] : arrows) {
        steps::show(*arrow, *this, field, true);
        steps::setCollider(*arrow, *this, field, false);
    }
    // Without its collider the holder takes no further tap that would turn a pencil off the
    // answer.
    steps::setOwnCollider(object(), false);
    playSound("Door Open");
    steps::turn(swimmingDoor, *this, "PencilRotate.swimmingDoor", {0, 0, -30}, 2);
    steps::show(swimmingDoorCollider, *this, "PencilRotate.swimmingDoorCollider", true);
    showDialogue(9);
    retireDialogueTrigger(4);
}

}  // namespace game
