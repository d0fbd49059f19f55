/*
 * Runs a car's arrival and departure as timed routines beside a body move that the subclass
 * supplies. The fields startWheel and part carry the state from those routines to update(), which
 * reads them each frame.
 */
#include "game/flow/CarRig.h"

#include "engine/Math.h"
#include "engine/World.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/PlayerController.h"

namespace game {

namespace {
void play(const char* sound) {
    if (auto* audio = AudioManager::audioManagerInstance.get()) audio->Play(sound);
}
}  // namespace

void CarRig::arrive() {
    startRoutine(Arrival());
    startWheel = 1;
    arrivalMove();
    play("Car Stop");
}

eng::Routine CarRig::Arrival() {
    // With the default 3 s move this waits 2.5 s.
    co_await eng::Wait(timetomove1 - kStopLead);
    startWheel = 2;
    PlayerController::playerClickOn = true;
}

eng::Routine CarRig::Departure() {
    play("Car Start");
    co_await eng::Wait(kStartDelay);
    part = 2;
    departureMove();
}

void CarRig::update() {
    // While the car stands, part is 1 and startWheel 2, so neither pair matches and the wheels
    // rest.
    if (!((part == 1 && startWheel == 1) || (part == 2 && startWheel == 2))) return;
    // At 360 degrees per second, a 0.02 s frame adds 7.2 degrees.
    const eng::Quat spin = eng::Quat::euler({speedforwheel * world().time().deltaTime, 0, 0});
    for (const auto* wheel : {&backWheel, &frontWheel1, &frontWheel2})
        if (eng::SceneObject* w = wheel->get()) w->transform().setLocalRotation(w->transform().localRotation() * spin);
}

}  // namespace game
