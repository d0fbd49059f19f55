#include "game/flow/FinishToCredits.h"

#include "game/camera/CameraChangeMenu.h"
#include "game/camera/CameraRotation.h"
#include "game/camera/FadeInOut.h"
#include "game/flow/Colliders.h"
#include "game/flow/SaveVisit.h"
#include "game/flow/SceneChange.h"
#include "game/flow/SelectChapter.h"
#include "game/interaction/PlayerController.h"

namespace game {

void FinishToCredits::onTapDown() {
    PlayerController::playerClickOn = false;
    setColliderOn(&object(), false);
    startSceneRoutine(ToCredits());
}

eng::Routine FinishToCredits::ToCredits() {
    // The last chapter opens no other: its progress is the last chapter.
    co_await CompleteChapter(currentSceneName, SelectChapter::kLastChapter);

    if (FadeInOut* fade = FadeInOut::fadeInOutInstance.get()) fade->OnlyFade(1, 5);
    CameraChangeMenu::once = 2;  // the menu opens on its credits
    co_await eng::Wait(5.5f);

    co_await LoadBehindCurtain(sceneName, [] {
        PlayerController::inFocus = 0;
        CameraRotation::CameraRotationScript = true;
        PlayerController::playerClickOn = true;
    });
}

}  // namespace game
