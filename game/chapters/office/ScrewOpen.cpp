/*
 * Plays the vent's opening and can also jump straight to its end state. Unscrew runs TurnOut for
 * each screw in turn, slides the cover and calls Opened; FinishRestored calls Opened without the
 * animation when a scene comes back with the first screwdriver shown. The running_ flag keeps the
 * two paths apart.
 */
#include "game/chapters/office/ScrewOpen.h"

#include "engine/Tween.h"
#include "game/audio/AudioManager.h"
#include "game/camera/Required.h"
#include "game/interaction/PlayerController.h"
#include "game/chapters/office/OfficeSteps.h"

namespace game {

namespace {
constexpr int kZ = 2;
}  // namespace

void ScrewOpen::describeRules(eng::Rules<ScrewOpen>& rules) {
    rules.required("screw1", &ScrewOpen::screw1, "set it to the vent's first screw");
    rules.required("screw2", &ScrewOpen::screw2, "set it to the vent's second screw");
    rules.required("Vent", &ScrewOpen::Vent, "set it to the vent cover");
    rules.required("Paper", &ScrewOpen::Paper, "set it to the paper behind the cover");
}

// Takes five seconds a screw, 2 + 2 + 1, even when the screw is missing, so the sequence keeps its
// pace. The references are used across waits, so they must name objects that outlive the routine,
// as the members passed by Unscrew do.
eng::Routine ScrewOpen::TurnOut(const eng::Ref<eng::SceneObject>& screw, const eng::Ref<eng::SceneObject>& driver,
                                const char* screwField, const char* driverField) {
    // The screwdriver sets on and the screw turns half out.
    steps::show(driver, *this, driverField, true);
    playSound("Screw");
    eng::SceneObject* s = required(screw, *this, screwField);
    if (s) {
        eng::tween::localMoveAxis(*s, kZ, 0.36f, 2);
        eng::tween::localRotate(*s, {0, 0, 180}, 2);
    }
    co_await eng::Wait(2);
    // And the rest of the way.
    if (s) eng::tween::localMoveAxis(*s, kZ, 0.5f, 2);
    co_await eng::Wait(2);
    // It comes away.
    if (s) s->setActive(false);
    co_await eng::Wait(1);
}

eng::Routine ScrewOpen::Unscrew() {
    // Set before the first screwdriver appears; otherwise FinishRestored could take a drop that
    // has just begun for a restored one.
    running_ = true;
    PlayerController::playerClickOn = false;
    co_await TurnOut(screw1, screwDriver1, "ScrewOpen.screw1", "ScrewOpen.screwDriver1");
    co_await TurnOut(screw2, screwDriver2, "ScrewOpen.screw2", "ScrewOpen.screwDriver2");
    // The cover slides away and goes; the paper can be tapped.
    playSound("Metal Open");
    if (eng::SceneObject* cover = required(Vent, *this, "ScrewOpen.Vent"))
        eng::tween::localMoveAxis(*cover, kZ, -2.944f, 1);
    co_await eng::Wait(1);
    Opened();
    PlayerController::playerClickOn = true;
    running_ = false;
}

// Both paths end here, so it has to work on parts that are already off, as the screws are after
// Unscrew.
void ScrewOpen::Opened() {
    for (const auto* part : {&screw1, &screw2, &Vent})
        if (eng::SceneObject* o = part->get()) o->setActive(false);
    office::setCollider(Paper, *this, "ScrewOpen.Paper", true);
}

eng::Routine ScrewOpen::FinishRestored() {
    co_await eng::Wait(kRestoredAfter);
    const eng::SceneObject* driver = screwDriver1.get();
    if (!running_ && driver && driver->activeSelf()) {
        // The routine may have been cut off at the first screw, before the second screwdriver was
        // shown.
        steps::show(screwDriver2, *this, "ScrewOpen.screwDriver2", true);
        Opened();
    }
}

}  // namespace game
