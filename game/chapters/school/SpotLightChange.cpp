/*
 * Plays the timed run of spots and gives SpotLightClick the means to end it. A tap starts
 * LightSequence() and enables the check, so both begin together and keep step through kLitSeconds.
 * On a miss the check calls Stopping() and then LightOff(); on success it calls LightOff() alone.
 */
#include "game/chapters/school/SpotLightChange.h"

#include <string>

#include "game/audio/AudioManager.h"
#include "game/camera/Required.h"
#include "game/chapters/school/SpotLightClick.h"
#include "game/interaction/PuzzleSteps.h"

namespace game {

void SpotLightChange::describeRules(eng::Rules<SpotLightChange>& rules) {
    rules.required("spotLightClickObject", &SpotLightChange::spotLightClickObject,
                   "set it to the object that carries SpotLightClick");
    rules.check([](const SpotLightChange& self, const eng::RuleScene&, eng::RuleProblems& out) {
        if (self.spotLight.size() != kSpots + 1)
            out.push_back(self.object().path() + ": SpotLightChange.spotLight: list 9 objects, slot 0 unused and " +
                          "slots 1 to 8 the spots' lit looks, not " + std::to_string(self.spotLight.size()));
    });
}

void SpotLightChange::setUp() { spotLightChangeInstance.claim(*this); }

void SpotLightChange::onTapDown() {
    steps::setOwnCollider(object(), false);
    // The routine is started on the registered instance and its id is kept there, because
    // SpotLightClick reaches Stopping() through that same instance.
    if (auto* self = spotLightChangeInstance.get()) self->sequence_ = self->startRoutine(self->LightSequence());
    if (eng::SceneObject* holder = required(spotLightClickObject, *this, "SpotLightChange.spotLightClickObject"))
        if (auto* check = holder->get<SpotLightClick>()) check->setEnabled(true);
}

void SpotLightChange::showSpot(int k, bool lit) {
    // Slot 0 fails this range test, so the sequence can ask to put out spot k - 1 even when k is
    // 1.
    if (k >= 1 && k < static_cast<int>(spotLight.size()))
        steps::show(spotLight[static_cast<std::size_t>(k)], *this, "SpotLightChange.spotLight " + std::to_string(k), lit);
}

eng::Routine SpotLightChange::LightSequence() {
    for (int k = 1; k <= kSpots; ++k) {
        playSound("Spotlight");
        showSpot(k - 1, false);
        showSpot(k, true);
        // The waits add up to 10.4 seconds: spot 1 is lit from 0 to 2.0, spot 2 from 2.0 to 3.8,
        // and so on.
        co_await eng::Wait(kLitSeconds[static_cast<std::size_t>(k - 1)]);
    }
    // Spot 8 stays lit until the check decides.
}

void SpotLightChange::LightOff() {
    SpotLightClick::clearFlags();
    for (int k = 1; k <= kSpots; ++k) showSpot(k, false);
}

void SpotLightChange::Stopping() {
    stopRoutine(sequence_);
    sequence_ = {};
}

}  // namespace game
