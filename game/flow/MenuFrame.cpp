/*
 * A tap compares the run's progress with the frame's chapter: progress 2 with chapter 3 shows the
 * locked dialogue and leaves the collider on for another try.
 */
#include "game/flow/MenuFrame.h"

#include "engine/Tween.h"
#include "game/flow/Colliders.h"
#include "game/flow/SelectChapter.h"
#include "game/story/Dialogue.h"

namespace game {

void MenuFrame::onTapDown() {
    if (SelectChapter::localNextChapter < chapterNumber) {
        showDialogue(kLockedDialogue, kLockedCharacter);
        return;
    }
    eng::tween::localRotate(object(), {x, y, z}, kSwingTime);
    setColliderOn(&object(), false);
}

}  // namespace game
