#include "engine/ClassRegistry.h"
#include "game/flow/BackToMenu.h"
#include "game/flow/Exit.h"
#include "game/flow/SlideUI.h"

namespace game {

// The game-flow classes scene files may name.
void registerFlowClasses(eng::ClassRegistry& registry) {
    registry.addComponent<BackToMenu>();
    registry.addComponent<Exit>();
    registry.addComponent<SlideUI>();
}

}  // namespace game
