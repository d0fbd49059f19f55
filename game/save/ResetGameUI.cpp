/*
 * Shows and hides the panel that asks before progress is wiped; YesButton alone goes on to
 * ResetGame, then closes it.
 */
#include "game/save/ResetGameUI.h"

#include "game/flow/Panel.h"
#include "game/save/ResetGame.h"

namespace game {

void ResetGameUI::ResetButton() { openPanel(resetObject, background, object(), "ResetGameUI.resetObject"); }

void ResetGameUI::YesButton() {
    if (auto* reset = ResetGame::resetGameInstance.get()) reset->ResetSaveGame();
    NoButton();
}

void ResetGameUI::NoButton() { closePanel(resetObject, background); }

}  // namespace game
