#include "engine/ClassRegistry.h"

namespace game {

// The camera classes scene files may name.
void registerCameraClasses(eng::ClassRegistry& registry) {
    (void)registry;
}

}  // namespace game
