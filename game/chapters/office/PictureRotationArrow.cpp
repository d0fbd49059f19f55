/*
 * Moves the ring selection that both arrows share through the static pictureValue. A tap picks the
 * neighbouring slot by the arrow's direction, and select() hands the live collider from the old
 * ring to the new one. Because the value is shared, both arrows need their rings listed in the
 * same order.
 */
#include "game/chapters/office/PictureRotationArrow.h"

#include <algorithm>
#include <string>

#include "game/audio/AudioManager.h"
#include "game/chapters/office/OfficeSteps.h"

namespace game {

void PictureRotationArrow::describeRules(eng::Rules<PictureRotationArrow>& rules) {
    rules.check([](const PictureRotationArrow& self, const eng::RuleScene&, eng::RuleProblems& out) {
        if (self.rotationObjects.size() != kRings + 1)
            out.push_back(self.object().path() + ": PictureRotationArrow.rotationObjects: " +
                          std::to_string(self.rotationObjects.size()) +
                          " entries; it needs eleven, slot 0 unused and the ten rings at 1 to 10");
    });
}

void PictureRotationArrow::onTapDown() {
    playSound("Normal Button");
    if (pictureValue < 1 || pictureValue > kRings) {
        office::reportIndex(*this, "PictureRotationArrow", "pictureValue", pictureValue, 1, kRings,
                            "the selection does not move");
        return;
    }
    // The up arrow goes from 5 to 4, the down arrow from 5 to 6. If both flags are 1, up wins;
    // with neither, the tap only sounds.
    if (up == 1) {
        if (pictureValue > 1) select(pictureValue - 1);
    } else if (down == 1) {
        if (pictureValue < kRings) select(pictureValue + 1);
    }
}

void PictureRotationArrow::select(int next) {
    const int slots = static_cast<int>(rotationObjects.size());
    // Both slots are tested before anything changes, so a short list cannot leave the switch half
    // done. With six entries, a move from 5 to 6 is reported as slot 6, not 1 to 5.
    if (next >= slots || pictureValue >= slots) {
        office::reportIndex(*this, "PictureRotationArrow", "rotationObjects slot", std::max(next, pictureValue), 1,
                            slots - 1, "the selection does not move");
        return;
    }
    const auto ring = [&](int slot) -> const eng::Ref<eng::SceneObject>& {
        return rotationObjects[static_cast<std::size_t>(slot)];
    };
    office::setCollider(ring(next), *this, "PictureRotationArrow.rotationObjects", true);
    office::setCollider(ring(pictureValue), *this, "PictureRotationArrow.rotationObjects", false);
    pictureValue = next;
}

}  // namespace game
