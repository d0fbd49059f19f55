/*
 * Connects the exit panel's three buttons to opening it, quitting the application and closing it
 * again.
 */
#include "game/flow/Exit.h"

#include "engine/App.h"
#include "game/flow/Panel.h"

namespace game {

void Exit::ExitButton() { openPanel(exitObject, background, object(), "Exit.exitObject"); }

void Exit::YesButton() { eng::app::quit(); }

void Exit::NoButton() { closePanel(exitObject, background); }

}  // namespace game
