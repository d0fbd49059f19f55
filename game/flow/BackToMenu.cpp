#include "game/flow/BackToMenu.h"

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "game/flow/Panel.h"
#include "game/flow/SceneChange.h"
#include "game/interaction/PlayerController.h"
#include "game/save/ObjectsToSave.h"
#include "game/save/ScriptDataToSave.h"

namespace game {

namespace {
constexpr int kMenuScene = 0;
}  // namespace

void BackToMenu::OnBackToMenu() { openPanel(backToMenu, background, object(), "BackToMenu.backToMenu"); }

// A second yes during the wait would save and load twice over.
void BackToMenu::YesButton() {
    if (leaving_) return;
    if (startRoutine(Leaving())) leaving_ = true;
}

void BackToMenu::NoButton() { closePanel(backToMenu, background); }

eng::Routine BackToMenu::Leaving() {
    // No new sequence starts now; those already playing end before the save,
    // so it holds the reward with the item it used up. Some give input back as
    // they end, so it is taken again after.
    PlayerController::playerClickOn = false;
    co_await eng::SceneRoutinesEnded();
    PlayerController::playerClickOn = false;

    // Both records, the scene objects first.
    if (auto* objects = ObjectsToSave::objectToSaveInstance.get()) objects->OnSave();
    if (auto* script = ScriptDataToSave::scriptDataToSaveInstance.get()) script->OnSave();

    // The menu loads behind the curtain; input comes back as it takes over.
    co_await LoadBehindCurtain(kMenuScene, [] { PlayerController::playerClickOn = true; });
}

}  // namespace game
