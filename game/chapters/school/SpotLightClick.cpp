/*
 * Judges the spotlight run by sampling the last tapped object's name from many overlapping
 * routines. They all share the static flags, so a hit seen by one counts for the others. The
 * routine begun first reaches each deadline first, and so is the one that finds a miss. Both
 * endings put the lights out through SpotLightChange and disable this behaviour.
 */
#include "game/chapters/school/SpotLightClick.h"

#include <string>

#include "game/audio/AudioManager.h"
#include "game/chapters/school/MorseCode.h"
#include "game/chapters/school/SpotLightChange.h"
#include "game/interaction/PlayerController.h"
#include "game/interaction/PuzzleSteps.h"
#include "game/story/Dialogue.h"

namespace game {

// Gives numbered access to eight separate statics through a table of pointers. k must be 1 to 8,
// as the index is not checked.
int& SpotLightClick::flag(int k) {
    static const std::array<int*, SpotLightChange::kSpots> flags{&x1, &x2, &x3, &x4, &x5, &x6, &x7, &x8};
    return *flags[static_cast<std::size_t>(k - 1)];
}

void SpotLightClick::clearFlags() {
    for (int k = 1; k <= SpotLightChange::kSpots; ++k) flag(k) = 0;
}

void SpotLightClick::update() { CheckPattern(); }

void SpotLightClick::CheckPattern() { startRoutine(Check()); }

// A routine begun 0.5 seconds into the run looks for Spot1 at 0.5 and for Spot2 at 2.5, while spot
// 2 is lit from 2.0 to 3.8.
eng::Routine SpotLightClick::Check() {
    for (int k = 1; k <= SpotLightChange::kSpots; ++k) {
        // Spot k - 1 went dark without being hit.
        if (k > 1 && flag(k - 1) == 0) {
            Fail();
            co_return;
        }
        if (PlayerController::hitName == "Spot" + std::to_string(k)) flag(k) = 1;
        co_await eng::Wait(SpotLightChange::kLitSeconds[static_cast<std::size_t>(k - 1)]);
    }
    // Spot 8 has no following step to test its flag, so it is tested after the last wait.
    if (flag(SpotLightChange::kSpots) == 0) Fail();
    else Succeed();
}

void SpotLightClick::Fail() {
    // The sequence is stopped before the lights go out, or its next step would light another spot.
    if (auto* lights = SpotLightChange::spotLightChangeInstance.get()) {
        lights->Stopping();
        lights->LightOff();
    }
    // Check routines begun on other frames would otherwise go on to read the cleared flags.
    stopAllRoutines();
    setEnabled(false);
    steps::setCollider(spotLightObject, *this, "SpotLightClick.spotLightObject", true);
}

void SpotLightClick::Succeed() {
    if (auto* lights = SpotLightChange::spotLightChangeInstance.get()) lights->LightOff();
    setEnabled(false);
    playSound("Light Button");
    steps::show(lightObject, *this, "SpotLightClick.lightObject", true);
    steps::show(spotLightObject, *this, "SpotLightClick.spotLightObject", false);
    // The speaker works before it shows: showing it switches its colliders on only then.
    MorseCode::i = 1;
    steps::show(speakerCollider, *this, "SpotLightClick.speakerCollider", true);
    showDialogue(3);
}

}  // namespace game
