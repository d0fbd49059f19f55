/*
 * Marks the wall mode in force and, on a tap, stores the tapped button's mode and reloads scene 0.
 * The choice travels through the static SetWallsPos::wallAnimation, which setUp() reads again in
 * the reloaded menu.
 */
#include "game/flow/ChangeWallAnim.h"

#include "engine/Collider.h"
#include "game/audio/AudioManager.h"
#include "game/camera/CameraChangeMenu.h"
#include "game/camera/CameraRotation.h"
#include "game/camera/SetWallsPos.h"
#include "game/flow/OptionChoice.h"
#include "game/flow/SceneChange.h"
#include "game/interaction/PlayerController.h"

namespace game {

void ChangeWallAnim::setUp() { show(SetWallsPos::wallAnimation); }

// Modes count from 1 but the row from 0: mode 2 gives index 1, the down button.
void ChangeWallAnim::show(int mode) const { showOptionChoice({{up, arrowUp}, {down, arrowDown}}, mode - 1); }

void ChangeWallAnim::onTapReleased() {
    if (auto* audio = AudioManager::audioManagerInstance.get()) audio->Play("Pickup Item");
    startRoutine(ApplyAndReload());
}

eng::Routine ChangeWallAnim::ApplyAndReload() {
    // Both colliders go off because the reload is over a second away, and another tap meanwhile
    // would start a second one.
    for (const auto* button : {&up, &down})
        if (eng::SceneObject* b = button->get())
            if (auto* collider = b->get<eng::Collider>()) collider->enabled = false;
    show(wallAnimation);
    SetWallsPos::wallAnimation = wallAnimation;
    co_await eng::Wait(1);
    closeCurtain();
    co_await eng::Wait(kCurtainCloseWait);
    PlayerController::inFocus = 0;
    CameraRotation::CameraRotationScript = true;
    // The reloaded menu opens on its main view, not on the map.
    co_await LoadWhenCurtainClosed(0, [] { CameraChangeMenu::once = 0; });
}

}  // namespace game
