/*
 * Swaps the description page for the player object while the curtain hides the change. ClickUI()
 * blocks further input, then Dismiss() closes the curtain, waits for it, swaps the two and opens
 * it again.
 */
#include "game/flow/ChapterDesc.h"

#include "engine/Button.h"
#include "game/audio/AudioManager.h"
#include "game/flow/SceneChange.h"
#include "game/interaction/PlayerController.h"

namespace game {

void ChapterDesc::ClickUI() {
    if (auto* audio = AudioManager::audioManagerInstance.get()) audio->Play("Pickup Item");
    // Without this a second click during the curtain wait would start Dismiss() again.
    if (auto* button = object().get<eng::Button>()) button->interactable = false;
    PlayerController::playerClickOn = false;
    startRoutine(Dismiss());
}

eng::Routine ChapterDesc::Dismiss() {
    closeCurtain();
    co_await eng::Wait(kCurtainCloseWait);
    // The touch handler's start turns input back on.
    if (eng::SceneObject* page = Desc.get()) page->setActive(false);
    if (eng::SceneObject* p = player.get()) p->setActive(true);
    openCurtain();
    co_await eng::Wait(kCurtainCloseWait);
}

}  // namespace game
