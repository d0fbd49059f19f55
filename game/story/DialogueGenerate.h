#pragma once
// A tappable object that speaks: a released tap shows its dialogue, once or
// every time, while no other tapped dialogue runs.
#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "game/story/DialogueRecords.h"

namespace game {

class DialogueGenerate : public eng::Behaviour {
public:
    int characterNum = 3;
    int dialogueNum = 0;
    int once = 0;  // 1 = speak once, then the collider goes off; 0 = on every tap
    EQ_FIELDS(DialogueGenerate, characterNum, dialogueNum, once)
    static void describeRules(eng::Rules<DialogueGenerate>& rules) {
        rules.nameIn("dialogueNum", dialogueNumbers(), [](const DialogueGenerate& self) { return std::to_string(self.dialogueNum); });
        rules.nameIn("characterNum", characterNumbers(), [](const DialogueGenerate& self) { return std::to_string(self.characterNum); });
    }

    void onTapReleased() override;
    void onDisable() override;

private:
    // An object routine: a trigger switched off (retired) stops speaking.
    eng::Routine Speak();
    bool speaking_ = false;  // this trigger holds PlayerController.inDialogue
};

}  // namespace game
