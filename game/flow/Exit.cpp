#include "game/flow/Exit.h"

#include "engine/App.h"
#include "game/flow/ConfirmationPanel.h"

namespace game {

void Exit::ExitButton() { openConfirmation(*this, exitObject, background, "Exit.exitObject"); }

void Exit::YesButton() { eng::app::quit(); }

void Exit::NoButton() { closeConfirmation(exitObject, background); }

}  // namespace game
