#pragma once
// The speech-bubble panel: pops the numbered picture up, at the player's text
// size, holds it three seconds and shrinks it away.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/ClassValues.h"
#include "engine/Fields.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/RegisteredInstance.h"

namespace game {

class UIDialogue : public eng::Behaviour {
public:
    static inline eng::RegisteredInstance<UIDialogue> UIDialogueinstance{
        "UIDialogue", "More than one instance of UIDialogueinstance found!"};

    static inline int spriteNumber = 3;  // the dialogue shown next
    EQ_CLASS_VALUES(UIDialogue, spriteNumber)

    eng::Ref<eng::Image> dialogueImage;
    std::vector<std::string> dialogueSprite;  // picture names by dialogue number
    EQ_FIELDS(UIDialogue, dialogueImage, dialogueSprite)

    void setUp() override;
    void start() override;

    void ShowDialogue();

private:
    void hide(float duration);
    // An object routine: a speech picture grants no progress.
    eng::Routine Showing();
};

}  // namespace game
