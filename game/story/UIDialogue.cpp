/*
 * Shows and hides a speech picture by scaling its image between zero and full size, leaving it
 * enabled throughout. ShowDialogue starts a routine that picks the picture from the class-wide
 * spriteNumber, which callers set beforehand. Both setUp and start shrink the image so that it
 * begins hidden.
 */
#include "game/story/UIDialogue.h"

#include <string>

#include "engine/Interface.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "game/camera/Required.h"

namespace game {

namespace {
constexpr float kShownScale = 12;
constexpr float kGrow = 0.5f;
constexpr float kHold = 3;
}  // namespace

void UIDialogue::setUp() {
    UIDialogueinstance.claim(*this);
    if (!dialogueImage) {
        reportUnset(*this, "UIDialogue.dialogueImage");
        return;
    }
    hide(0.1f);
    dialogueImage->enabled = true;
}

void UIDialogue::start() {
    if (dialogueImage) hide(0.1f);
}

void UIDialogue::hide(float duration) { eng::tween::scale(dialogueImage->object(), {0, 0, 0}, duration); }

void UIDialogue::ShowDialogue() { startRoutine(Showing()); }

eng::Routine UIDialogue::Showing() {
    if (!dialogueImage) co_return;
    if (spriteNumber < 0 || spriteNumber >= static_cast<int>(dialogueSprite.size()) ||
        dialogueSprite[static_cast<std::size_t>(spriteNumber)].empty()) {
        eng::log::error("UIDialogue on '" + object().path() + "' has no dialogue picture " +
                        std::to_string(spriteNumber));
        co_return;
    }
    dialogueImage->picture = dialogueSprite[static_cast<std::size_t>(spriteNumber)];
    // The bubble's words are as large as it allows, so it grows with the text size.
    const float shown = kShownScale * world().ui().textScale();
    // At a text scale of 1.5 each axis grows to 12 * 1.5 = 18.
    eng::tween::scale(dialogueImage->object(), {shown, shown, shown}, kGrow);
    co_await eng::Wait(kHold);
    // Checked again because the first check is three seconds old by now, and hide dereferences the
    // image.
    if (dialogueImage) hide(kGrow);
}

}  // namespace game
