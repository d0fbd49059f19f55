#include "engine/ClassRegistry.h"
#include "game/save/SerializationManager.h"

namespace game {

// The save classes scene files may name.
void registerSaveClasses(eng::ClassRegistry& registry) {
    registry.addComponent<SerializationManager>();
}

}  // namespace game
