#include "engine/ClassRegistry.h"

namespace game {

// The story classes scene files may name.
void registerStoryClasses(eng::ClassRegistry& registry) {
    (void)registry;
}

}  // namespace game
