#include "game/story/DialogueGenerate.h"

#include "engine/Collider.h"
#include "engine/SceneObject.h"
#include "game/interaction/PlayerController.h"
#include "game/story/Dialogue.h"
#include "game/story/UICharacter.h"
#include "game/story/UIDialogue.h"

namespace game {

void DialogueGenerate::onTapReleased() {
    if (PlayerController::inDialogue == 0) startRoutine(Speak());
}

eng::Routine DialogueGenerate::Speak() {
    // Only the two known modes speak.
    if (once != 0 && once != 1) co_return;
    // Hold other triggers off and choose what to show.
    PlayerController::inDialogue = 1;
    speaking_ = true;
    UICharacter::characterImageNumber = characterNum;
    UIDialogue::spriteNumber = dialogueNum;
    co_await eng::Wait(0.1f);
    // Show it; a one-time trigger stops reacting.
    showChosenDialogue();
    if (once == 1)
        if (auto* collider = object().get<eng::Collider>()) collider->enabled = false;
    co_await eng::Wait(3);
    // Other triggers may speak again.
    PlayerController::inDialogue = 0;
    speaking_ = false;
}

// Switching the trigger off (retiring it) ends its routine before step 4; the
// hold must not outlive it, or no other trigger of the scene would speak again.
void DialogueGenerate::onDisable() {
    if (!speaking_) return;
    PlayerController::inDialogue = 0;
    speaking_ = false;
}

}  // namespace game
