#include "engine/ClassRegistry.h"

namespace game {

// The interaction classes scene files may name.
void registerInteractionClasses(eng::ClassRegistry& registry) {
    (void)registry;
}

}  // namespace game
