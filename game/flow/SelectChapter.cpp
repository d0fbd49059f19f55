#include "game/flow/SelectChapter.h"

#include <algorithm>
#include <variant>

#include "engine/Log.h"
#include "game/audio/AudioManager.h"
#include "game/camera/CameraPositions.h"
#include "game/camera/CameraRotation.h"
#include "game/flow/Colliders.h"
#include "game/flow/OnlineCalls.h"
#include "game/flow/SceneChange.h"
#include "game/interaction/PlayerController.h"
#include "game/save/ObjectsToSave.h"
#include "game/save/ScriptDataToSave.h"
#include "game/save/SerializationManager.h"

namespace game {

namespace {
constexpr float kFlyBackTime = 1;
}

void SelectChapter::onTapDown() {
    if (ScriptDataToSave* menuRecord = ScriptDataToSave::scriptDataToSaveInstance.get()) menuRecord->OnLoad();
}

void SelectChapter::onTapReleased() {
    if (auto* audio = AudioManager::audioManagerInstance.get()) audio->Play("Pickup Item");
    onlineCalls().chapterSelected();
    startRoutine(Select());
}

eng::Routine SelectChapter::Select() {
    // Back out of the close-up.
    setColliderOn(&object(), false);
    oldPos = PlayerController::camPosBeforeHit;
    oldRot = PlayerController::camRotBeforeHit;
    oldOrtho = PlayerController::camOrthoBeforeHit;
    // A choice reached without a close-up has no pose to return to: flying
    // to the empty pose would leave the camera at the origin with no view.
    if (eng::Camera* camera = camToOld.get()) {
        if (PlayerController::inFocus != 0) flyCamera(*camera, oldPos, oldRot, oldOrtho, kFlyBackTime);
    } else {
        eng::log::error("SelectChapter on " + object().path() + ": camToOld is not set in the scene");
    }
    co_await eng::Wait(kFlyBackTime);

    // Input off for the change; the map is left as the player will find it again.
    setColliderOn(&object(), true);
    PlayerController::playerClickOn = false;
    PlayerController::inFocus = 0;
    CameraRotation::CameraRotationScript = true;
    setColliderOn(focusObject.get(), true);
    closeCurtain();
    co_await eng::Wait(1);

    if (ObjectsToSave* menuObjects = ObjectsToSave::objectToSaveInstance.get()) menuObjects->OnSave();
    co_await eng::Wait(kCurtainCloseWait - 1);

    // Input comes back with the chapter's own touch handler.
    co_await LoadWhenCurtainClosed(chapterName);
}

void SelectChapter::recordProgress(int chapter) {
    localNextChapter = std::clamp(std::max<int>(localNextChapter, chapter), kFirstChapter, kLastChapter);
    ScriptData menuRecord;
    const auto path = SerializationManager::savePath(kMenuScriptName);
    if (auto loaded = SerializationManager::Load(path)) {
        if (const auto* data = std::get_if<ScriptData>(&*loaded))
            menuRecord = *data;
        else
            eng::log::warning(path.string() + " holds a scene-object record; the progress replaces it");
    }
    // A stored value outside the chapters is damage, not progress.
    const bool storedValid = menuRecord.chapterOpen >= kFirstChapter && menuRecord.chapterOpen <= kLastChapter;
    menuRecord.chapterOpen = storedValid ? std::max(menuRecord.chapterOpen, localNextChapter) : localNextChapter;
    SerializationManager::Save(kMenuScriptName, menuRecord);
}

}  // namespace game
