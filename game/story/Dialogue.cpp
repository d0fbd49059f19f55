#include "game/story/Dialogue.h"

#include "game/story/DialogueDeactive.h"
#include "game/story/UICharacter.h"
#include "game/story/UIDialogue.h"

namespace game {

void showDialogue(int n, int c) {
    UICharacter::characterImageNumber = c;
    UIDialogue::spriteNumber = n;
    showChosenDialogue();
}

void showChosenDialogue() {
    if (auto* panel = UIDialogue::UIDialogueinstance.get()) panel->ShowDialogue();
    if (auto* panel = UICharacter::UICharacterinstance.get()) panel->ShowCharacter();
}

void retireDialogueTrigger(int k) {
    if (auto* triggers = DialogueDeactive::DialogueDeactiveInstance.get()) triggers->deactiveDialogueObject(k);
}

}  // namespace game
