#include "game/save/ResetGameUI.h"

#include "game/flow/Panel.h"
#include "game/save/ResetGame.h"

namespace game {

bool ResetGameUI::invoke(std::string_view operation, float value) {
    if (operation == "ResetButton") return ResetButton(), true;
    if (operation == "YesButton") return YesButton(), true;
    if (operation == "NoButton") return NoButton(), true;
    return eng::Behaviour::invoke(operation, value);
}

void ResetGameUI::ResetButton() { openPanel(resetObject, background, object(), "ResetGameUI.resetObject"); }

void ResetGameUI::YesButton() {
    if (auto* reset = ResetGame::resetGameInstance.get()) reset->ResetSaveGame();
    NoButton();
}

void ResetGameUI::NoButton() { closePanel(resetObject, background); }

}  // namespace game
