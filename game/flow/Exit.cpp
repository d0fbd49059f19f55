#include "game/flow/Exit.h"

#include "engine/App.h"
#include "game/flow/Panel.h"

namespace game {

bool Exit::invoke(std::string_view operation, float value) {
    if (operation == "ExitButton") return ExitButton(), true;
    if (operation == "YesButton") return YesButton(), true;
    if (operation == "NoButton") return NoButton(), true;
    return eng::Behaviour::invoke(operation, value);
}

void Exit::ExitButton() { openPanel(exitObject, background, object(), "Exit.exitObject"); }

void Exit::YesButton() { eng::app::quit(); }

void Exit::NoButton() { closePanel(exitObject, background); }

}  // namespace game
