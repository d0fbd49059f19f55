#pragma once
// The two story operations every puzzle uses.
namespace game {

// Shows speech picture n with portrait c for three seconds. The numbers are
// chosen before the panels start, so a later show takes over the images.
void showDialogue(int n, int c = 3);
// Starts both panels with the numbers already chosen
// (UIDialogue::spriteNumber, UICharacter::characterImageNumber).
void showChosenDialogue();

// Switches dialogue trigger k off for good (until the scene is reloaded).
void retireDialogueTrigger(int k);

}  // namespace game
