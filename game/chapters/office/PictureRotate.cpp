/*
 * Turns one picture ring a step per tap and passes its new count on to the shared slots, then asks
 * the registered PictureRotateCheck to test them all. The angle and the count advance together,
 * and the scene rules check that they agree at the start.
 */
#include "game/chapters/office/PictureRotate.h"

#include <string>

#include "engine/Tween.h"
#include "game/audio/AudioManager.h"
#include "game/chapters/office/PictureRotateCheck.h"
#include "game/chapters/office/OfficeSteps.h"

namespace game {

void PictureRotate::describeRules(eng::Rules<PictureRotate>& rules) {
    rules.check([](const PictureRotate& self, const eng::RuleScene&, eng::RuleProblems& out) {
        const std::string at = self.object().path() + ": PictureRotate.";
        // Slot 0 is unused, so eleven slots make ten rings.
        const int rings = static_cast<int>(PictureRotateCheck::roundPosition.size()) - 1;
        if (self.roundGameobjectNumber < 1 || self.roundGameobjectNumber > rings)
            out.push_back(at + "roundGameobjectNumber: " + std::to_string(self.roundGameobjectNumber) +
                          " is no ring slot (1 to " + std::to_string(rings) + ")");
        // The angle is compared only when the count is in range. Count 3 fits 90, 450 or -270
        // degrees: 450 - 90 = 360 leaves no remainder.
        if (self.roundPosition < 0 || self.roundPosition > kUpright)
            out.push_back(at + "roundPosition: " + std::to_string(self.roundPosition) + " is no step count (0 to 12)");
        else if ((self.angle - kStep * self.roundPosition) % 360 != 0)
            out.push_back(at + "angle: " + std::to_string(self.angle) + " does not show step count " +
                          std::to_string(self.roundPosition) + " (it shows count 12 upright only at " +
                          std::to_string(kStep * self.roundPosition) + " degrees, whole turns apart)");
    });
}

void PictureRotate::onTapDown() {
    playSound("Hammer");
    angle += kStep;
    // The wrap comes before the increment, so a tap at 12 stores 1 and never 0. The angle is not
    // wrapped: 360 goes on to 390, which still fits count 1.
    if (roundPosition == kUpright) roundPosition = 0;
    eng::tween::localRotate(object(), {static_cast<float>(angle), 0, 0}, 1);
    ++roundPosition;
    if (!steps::writeSlot(PictureRotateCheck::roundPosition, roundGameobjectNumber, roundPosition, *this,
                          "PictureRotate", "roundGameobjectNumber", "the ring turns but counts for no slot"))
        return;
    if (PictureRotateCheck* picture = PictureRotateCheck::pictureRotateCheckInstance.get()) picture->Checking();
}

}  // namespace game
