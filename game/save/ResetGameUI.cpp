#include "game/save/ResetGameUI.h"

#include "engine/Log.h"
#include "engine/Tween.h"
#include "game/save/ResetGame.h"

namespace game {

namespace {
constexpr eng::Vec3 kOpenScale{15.49411f, 8.71544f, 1};
constexpr float kPanelSeconds = 0.2f;
}  // namespace

void ResetGameUI::ResetButton() {
    if (eng::SceneObject* panel = resetObject.get())
        eng::tween::scale(*panel, kOpenScale, kPanelSeconds);
    else
        eng::log::error(object().path() + ": ResetGameUI.resetObject is not set in the scene");
    if (eng::SceneObject* dim = background.get()) dim->setActive(true);
}

void ResetGameUI::YesButton() {
    if (auto* reset = ResetGame::resetGameInstance.get()) reset->ResetSaveGame();
    NoButton();
}

void ResetGameUI::NoButton() {
    if (eng::SceneObject* panel = resetObject.get()) eng::tween::scale(*panel, {0, 0, 0}, kPanelSeconds);
    if (eng::SceneObject* dim = background.get()) dim->setActive(false);
}

}  // namespace game
