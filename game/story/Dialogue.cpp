/*
 * Gives puzzles one call to show speech with a portrait and one to switch off a dialogue trigger,
 * and supplies the two name tables that check dialogue and character numbers against a scene's
 * records. The panels and the trigger list are reached through their registered instances; where
 * one is absent, that step is skipped.
 */
#include "game/story/Dialogue.h"

#include "engine/RecordStore.h"
#include "game/story/DialogueDeactive.h"
#include "game/story/DialogueRecords.h"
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

const eng::NameTable& dialogueNumbers() {
    // Built once, on the first call, but the check reads the scene it is handed: "7" is looked up
    // as dialogues/7 there.
    static const eng::NameTable table("dialogue number with words and a picture in records/dialogues.json",
                                      [](std::string_view number, const eng::RuleScene& scene) {
        const auto* line = scene.records().find<DialogueLine>("dialogues/" + std::string(number));
        return line && !line->words.empty() && !line->picture.empty();
    });
    return table;
}

const eng::NameTable& characterNumbers() {
    static const eng::NameTable table("character number with a portrait in records/characters.json",
                                      [](std::string_view number, const eng::RuleScene& scene) {
        const auto* portrait = scene.records().find<Portrait>("characters/" + std::string(number));
        return portrait && !portrait->picture.empty();
    });
    return table;
}

}  // namespace game
