#pragma once
// A chapter's picture frame on the menu's map: it swings open only once the
// progress has reached its chapter, uncovering the chapter choice behind it.
#include "engine/Behaviour.h"
#include "engine/Fields.h"

namespace game {

class MenuFrame : public eng::Behaviour {
public:
    static constexpr float kSwingTime = 2;
    static constexpr int kLockedDialogue = 48;   // "this chapter is not open yet"
    static constexpr int kLockedCharacter = 2;

    int chapterNumber = 1;     // the chapter behind the frame
    float x = 0, y = 0, z = 0;  // the open orientation, local Euler degrees
    EQ_FIELDS(MenuFrame, chapterNumber, x, y, z)

    void onTapDown() override;
};

}  // namespace game
