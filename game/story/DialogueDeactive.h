/*
 * Holds dialogue triggers in a list whose positions are the numbers passed to
 * deactiveDialogueObject; setUp claims the instance that callers find it by.
 */
#pragma once
// The scene's list of dialogue triggers that solved topics switch off.
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/RegisteredInstance.h"
#include "engine/SceneObject.h"

namespace game {

class DialogueDeactive : public eng::Behaviour {
public:
    static inline eng::RegisteredInstance<DialogueDeactive> DialogueDeactiveInstance{
        "DialogueDeactive", "More than one instance of DialogueDeactiveInstance found!"};

    // Starts as eight slots, 0 to 7; reordering the entries changes which trigger a number
    // switches off.
    std::vector<eng::Ref<eng::SceneObject>> dialogueObject = std::vector<eng::Ref<eng::SceneObject>>(8);
    EQ_FIELDS(DialogueDeactive, dialogueObject)

    void setUp() override;

    void deactiveDialogueObject(int objectNumber);
};

}  // namespace game
