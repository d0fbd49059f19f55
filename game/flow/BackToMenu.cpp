#include "game/flow/BackToMenu.h"

#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "game/interaction/PlayerController.h"
#include "game/save/ObjectsToSave.h"
#include "game/save/ScriptDataToSave.h"

namespace game {

namespace {
constexpr eng::Vec3 kOpenScale{15.49411f, 8.71544f, 1};
constexpr float kPanelSeconds = 0.2f;
constexpr int kMenuScene = 0;
constexpr float kActivationProgress = 0.9f;  // a held background load waits here
}  // namespace

bool BackToMenu::invoke(std::string_view operation, float value) {
    if (operation == "OnBackToMenu") return OnBackToMenu(), true;
    if (operation == "YesButton") return YesButton(), true;
    if (operation == "NoButton") return NoButton(), true;
    return eng::Behaviour::invoke(operation, value);
}

void BackToMenu::OnBackToMenu() {
    if (eng::SceneObject* panel = backToMenu.get())
        eng::tween::scale(*panel, kOpenScale, kPanelSeconds);
    else
        eng::log::error(object().path() + ": BackToMenu.backToMenu is not set in the scene");
    if (eng::SceneObject* dim = background.get()) dim->setActive(true);
}

// A second yes during the wait would save and load twice over.
void BackToMenu::YesButton() {
    if (leaving_) return;
    if (startRoutine(Leaving())) leaving_ = true;
}

void BackToMenu::NoButton() {
    if (eng::SceneObject* panel = backToMenu.get()) eng::tween::scale(*panel, {0, 0, 0}, kPanelSeconds);
    if (eng::SceneObject* dim = background.get()) dim->setActive(false);
}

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

    // The menu loads in the background; input comes back as it takes over.
    auto load = world().scenes().loadAsync(kMenuScene);
    load->allowSceneActivation = false;
    co_await eng::Until([&] { return load->isDone() || load->progress() >= kActivationProgress; });
    PlayerController::playerClickOn = true;
    load->allowSceneActivation = true;
}

}  // namespace game
