#include "game/save/ResetGameUI.h"

#include "game/flow/ConfirmationPanel.h"
#include "game/save/ResetGame.h"

namespace game {

void ResetGameUI::ResetButton() { openConfirmation(*this, resetObject, background, "ResetGameUI.resetObject"); }

void ResetGameUI::YesButton() {
    if (auto* reset = ResetGame::resetGameInstance.get()) reset->ResetSaveGame();
    NoButton();
}

void ResetGameUI::NoButton() { closeConfirmation(resetObject, background); }

}  // namespace game
