#include "engine/ClassRegistry.h"

namespace game {

// The audio classes scene files may name.
void registerAudioClasses(eng::ClassRegistry& registry) {
    (void)registry;
}

}  // namespace game
