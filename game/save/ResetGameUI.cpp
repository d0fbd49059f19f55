#include "game/save/ResetGameUI.h"

#include "game/flow/ConfirmationPanel.h"
#include "game/save/ResetGame.h"

namespace game {

bool ResetGameUI::invoke(std::string_view operation, float value) {
    if (operation == "ResetButton") return ResetButton(), true;
    if (operation == "YesButton") return YesButton(), true;
    if (operation == "NoButton") return NoButton(), true;
    return eng::Behaviour::invoke(operation, value);
}

void ResetGameUI::ResetButton() {
    ConfirmationPanel::open(*this, "ResetGameUI.resetObject", resetObject.get(), background.get());
}

void ResetGameUI::YesButton() {
    if (auto* reset = ResetGame::resetGameInstance.get()) reset->ResetSaveGame();
    NoButton();
}

void ResetGameUI::NoButton() { ConfirmationPanel::close(resetObject.get(), background.get()); }

}  // namespace game
