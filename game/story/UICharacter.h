#pragma once
// The portrait panel beside the speech bubble: fades the speaker in, holds
// three seconds and fades out.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/ClassValues.h"
#include "engine/Fields.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/RegisteredInstance.h"

namespace game {

class UICharacter : public eng::Behaviour {
public:
    static inline eng::RegisteredInstance<UICharacter> UICharacterinstance{
        "UICharacter", "More than one instance of UICharacterinstance found!"};

    static inline int characterImageNumber = 2;  // the character shown next
    EQ_CLASS_VALUES(UICharacter, characterImageNumber)

    eng::Ref<eng::Image> backgroundImage;
    eng::Ref<eng::Image> characterImage;
    std::vector<std::string> characterSprite;  // portrait names by character number
    EQ_FIELDS(UICharacter, backgroundImage, characterImage, characterSprite)

    void setUp() override;
    void start() override;

    void ShowCharacter();

private:
    void fadeBoth(float alpha, float duration);
    // An object routine: a portrait grants no progress.
    eng::Routine Showing();
};

}  // namespace game
