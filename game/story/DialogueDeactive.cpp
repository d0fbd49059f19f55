/*
 * Switches off one listed dialogue trigger by its index, or logs an error when the index has none.
 */
#include "game/story/DialogueDeactive.h"

#include <string>

#include "engine/Log.h"

namespace game {

void DialogueDeactive::setUp() { DialogueDeactiveInstance.claim(*this); }

void DialogueDeactive::deactiveDialogueObject(int objectNumber) {
    // The range is tested before the slot is read, so -1 never indexes the list.
    if (objectNumber < 0 || objectNumber >= static_cast<int>(dialogueObject.size()) ||
        !dialogueObject[static_cast<std::size_t>(objectNumber)]) {
        eng::log::error("DialogueDeactive on '" + object().path() + "' has no dialogue trigger " +
                        std::to_string(objectNumber));
        return;
    }
    dialogueObject[static_cast<std::size_t>(objectNumber)]->setActive(false);
}

}  // namespace game
