/*
 * Ends a chapter in a fixed order: input off, progress recorded, car sent off, next scene loaded.
 * The tap handler only guards and starts the routine, which does the rest.
 */
#include "game/flow/ChangeChapter.h"

#include "game/flow/CarAnim.h"
#include "game/flow/CarAnim2.h"
#include "game/flow/SaveVisit.h"
#include "game/flow/SceneChange.h"
#include "game/interaction/PlayerController.h"

namespace game {

void ChangeChapter::onTapDown() {
    // The car's collider stays as it is: it is saved with the chapter.
    if (ending_) return;
    ending_ = true;
    PlayerController::playerClickOn = false;
    startSceneRoutine(EndChapter());
}

eng::Routine ChangeChapter::EndChapter() {
    reviewStart = passChapterNext;
    co_await CompleteChapter(currentSceneName, passChapterNext);
    if (anim == 2) {
        if (CarAnim2* car = CarAnim2::CarAnim2Instance.get()) car->CarStart2();
    } else if (anim == 1) {
        if (CarAnim* car = CarAnim::CarAnimInstance.get()) car->CarStart2();
    }
    // CarRig also waits 2 s after "Car Start" before moving the car, so the curtain load begins
    // about as it pulls away.
    co_await eng::Wait(kDepartureWait);

    co_await LoadBehindCurtain(scenename, [] { PlayerController::playerClickOn = true; });
}

}  // namespace game
