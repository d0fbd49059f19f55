/*
 * Hands the story module's six component classes and two record types to the class registry, one
 * template call per type. A class added to the module needs its own call here before scene files
 * can name it.
 */
#include "engine/ClassRegistry.h"
#include "game/story/DialogueDeactive.h"
#include "game/story/DialogueRecords.h"
#include "game/story/DialogueGenerate.h"
#include "game/story/InstructionStart.h"
#include "game/story/StoryClick.h"
#include "game/story/UICharacter.h"
#include "game/story/UIDialogue.h"

namespace game {

// The story classes scene files may name.
void registerStoryClasses(eng::ClassRegistry& registry) {
    registry.addComponent<UIDialogue>();
    registry.addComponent<UICharacter>();
    registry.addComponent<DialogueGenerate>();
    registry.addComponent<DialogueDeactive>();
    registry.addComponent<StoryClick>();
    registry.addComponent<InstructionStart>();
    registry.addRecord<DialogueLine>();
    registry.addRecord<Portrait>();
}

}  // namespace game
