#include "game/flow/Exit.h"

#include "engine/App.h"
#include "game/flow/ConfirmationPanel.h"

namespace game {

bool Exit::invoke(std::string_view operation, float value) {
    if (operation == "ExitButton") return ExitButton(), true;
    if (operation == "YesButton") return YesButton(), true;
    if (operation == "NoButton") return NoButton(), true;
    return eng::Behaviour::invoke(operation, value);
}

void Exit::ExitButton() { ConfirmationPanel::open(*this, "Exit.exitObject", exitObject.get(), background.get()); }

void Exit::YesButton() { eng::app::quit(); }

void Exit::NoButton() { ConfirmationPanel::close(exitObject.get(), background.get()); }

}  // namespace game
