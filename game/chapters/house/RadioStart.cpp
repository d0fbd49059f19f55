/*
 * Plays a timed run of sounds from a tap, with the collider off meanwhile; onEnable restores it
 * because a run cut short never reaches its last line.
 */
#include "game/chapters/house/RadioStart.h"

#include "game/audio/AudioManager.h"
#include "game/interaction/PuzzleSteps.h"

namespace game {

void RadioStart::onEnable() { steps::setOwnCollider(object(), true); }

void RadioStart::onTapDown() { startRoutine(PlayTape()); }

eng::Routine RadioStart::PlayTape() {
    steps::setOwnCollider(object(), false);
    playSound("Cassette Rewind");
    co_await eng::Wait(3.5f);
    // Six notes after the 3.5-second rewind make 9.5 seconds before the collider returns.
    for (const char* note : {"A", "B", "D", "e", "E", "G"}) {
        playSound(note);
        co_await eng::Wait(1);
    }
    steps::setOwnCollider(object(), true);
}

}  // namespace game
