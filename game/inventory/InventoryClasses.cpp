#include "engine/ClassRegistry.h"

namespace game {

// The inventory classes scene files may name.
void registerInventoryClasses(eng::ClassRegistry& registry) {
    (void)registry;
}

}  // namespace game
