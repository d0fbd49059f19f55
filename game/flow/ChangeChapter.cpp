#include "game/flow/ChangeChapter.h"

#include "game/flow/CarAnim.h"
#include "game/flow/CarAnim2.h"
#include "game/flow/OnlineCalls.h"
#include "game/flow/SceneChange.h"
#include "game/flow/SelectChapter.h"
#include "game/interaction/PlayerController.h"
#include "game/save/ObjectsToSave.h"
#include "game/save/ScriptDataToSave.h"

namespace game {

void ChangeChapter::onTapDown() {
    // The car's collider stays as it is: it is saved with the chapter.
    if (ending_) return;
    ending_ = true;
    PlayerController::playerClickOn = false;
    startSceneRoutine(EndChapter());
}

void ChangeChapter::SaveChapter() const {
    if (ObjectsToSave* objects = ObjectsToSave::objectToSaveInstance.get()) objects->OnSave();
    if (ScriptDataToSave* script = ScriptDataToSave::scriptDataToSaveInstance.get()) script->OnSave();
    SelectChapter::recordProgress(passChapterNext);
}

eng::Routine ChangeChapter::EndChapter() {
    onlineCalls().unlockAchievement(currentSceneName);
    reviewStart = passChapterNext;
    // A reward still playing would be saved half done.
    co_await eng::SceneRoutinesEnded();
    SaveChapter();
    if (anim == 2) {
        if (CarAnim2* car = CarAnim2::CarAnim2Instance.get()) car->CarStart2();
    } else if (anim == 1) {
        if (CarAnim* car = CarAnim::CarAnimInstance.get()) car->CarStart2();
    }
    co_await eng::Wait(kDepartureWait);

    co_await LoadBehindCurtain(scenename, [] { PlayerController::playerClickOn = true; });
}

}  // namespace game
