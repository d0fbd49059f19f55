/*
 * Plays three sounds on a timer, with both tap colliders off meanwhile; the static i decides
 * whether enabling the speaker turns them on.
 */
#include "game/chapters/school/MorseCode.h"

#include "game/audio/AudioManager.h"
#include "game/interaction/PuzzleSteps.h"
#include "game/save/ScriptDataToSave.h"

namespace game {

void MorseCode::start() { ScriptDataToSave::loadAtPuzzleStart(); }

void MorseCode::onEnable() {
    // Also brings the colliders back if a message was cut short by hiding the speaker.
    if (i == 1) setColliders(true);
}

void MorseCode::onTapDown() { startRoutine(PlayMessage()); }

void MorseCode::setColliders(bool enabled) {
    steps::setCollider(collider1, *this, "MorseCode.collider1", enabled);
    steps::setCollider(collider2, *this, "MorseCode.collider2", enabled);
}

eng::Routine MorseCode::PlayMessage() {
    setColliders(false);
    playSound("Morse F");
    co_await eng::Wait(2);
    playSound("Morse S");
    co_await eng::Wait(2);
    playSound("Morse Z");
    setColliders(true);
}

}  // namespace game
