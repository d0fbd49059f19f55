#include "game/flow/SaveVisit.h"

#include "game/flow/OnlineCalls.h"
#include "game/flow/SelectChapter.h"
#include "game/interaction/PlayerController.h"
#include "game/save/ObjectsToSave.h"
#include "game/save/ScriptDataToSave.h"

namespace game {

namespace {


// Those already playing end before the save, so it holds the reward with the
// item it used up; then both records, the scene objects first.
eng::Routine SaveAfterRewards() {
    co_await eng::SceneRoutinesEnded();
    if (auto* objects = ObjectsToSave::objectToSaveInstance.get()) objects->OnSave();
    if (auto* script = ScriptDataToSave::scriptDataToSaveInstance.get()) script->OnSave();
}

// Input is left as it is: a page hidden for a while comes back to its visit.
eng::Routine SaveWhenRestored() {
    co_await eng::Until([] {
        const ObjectsToSave* objects = ObjectsToSave::objectToSaveInstance.find();
        const ScriptDataToSave* script = ScriptDataToSave::scriptDataToSaveInstance.find();
        return (!objects || objects->loadedThisVisit()) && (!script || script->loadedThisVisit());
    });
    co_await SaveAfterRewards();
}

}  // namespace

eng::Routine SaveVisit() {
    // No new sequence starts now. Some of those playing give input back as
    // they end, so it is taken again after.
    PlayerController::playerClickOn = false;
    co_await SaveAfterRewards();
    PlayerController::playerClickOn = false;
}

eng::Routine CompleteChapter(std::string chapterName, int chapterOpened) {
    onlineCalls().unlockAchievement(chapterName);
    co_await SaveVisit();
    SelectChapter::recordProgress(chapterOpened);
}

eng::RoutineId StartSavingBeforeClose() {
    // A scene that keeps nothing has neither, and that is no fault.
    ObjectsToSave* objects = ObjectsToSave::objectToSaveInstance.find();
    ScriptDataToSave* script = ScriptDataToSave::scriptDataToSaveInstance.find();
    eng::Behaviour* saver = objects ? static_cast<eng::Behaviour*>(objects) : script;
    return saver ? saver->startSceneRoutine(SaveWhenRestored()) : eng::RoutineId{};
}

}  // namespace game
