#include "game/flow/BackToMenu.h"

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "game/flow/Panel.h"
#include "game/flow/SaveVisit.h"
#include "game/flow/SceneChange.h"
#include "game/interaction/PlayerController.h"

namespace game {

namespace {
constexpr int kMenuScene = 0;
}  // namespace

void BackToMenu::OnBackToMenu() { openPanel(backToMenu, background, object(), "BackToMenu.backToMenu"); }

// A second yes during the wait would save and load twice over.
void BackToMenu::YesButton() {
    if (leaving_) return;
    if (startRoutine(Leaving())) leaving_ = true;
}

void BackToMenu::NoButton() { closePanel(backToMenu, background); }

eng::Routine BackToMenu::Leaving() {
    co_await SaveVisit();
    // The menu loads behind the curtain; input comes back as it takes over.
    co_await LoadBehindCurtain(kMenuScene, [] { PlayerController::playerClickOn = true; });
}

}  // namespace game
