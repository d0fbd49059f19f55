#include "game/GameClasses.h"

#include "engine/ClassRegistry.h"

namespace game {

// One line per class, grouped by subsystem folder.
void registerGameClasses(eng::ClassRegistry& registry) {
    static bool done = false;
    if (done) return;
    done = true;
    (void)registry;
}

}  // namespace game
