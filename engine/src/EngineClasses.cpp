#include "engine/ClassRegistry.h"

namespace eng {

// Each system registers its own component classes beside their code.
void registerPhysicsClasses(ClassRegistry& registry);
void registerRenderingClasses(ClassRegistry& registry);
void registerInterfaceClasses(ClassRegistry& registry);
void registerAudioClasses(ClassRegistry& registry);

void registerEngineClasses(ClassRegistry& registry) {
    registerPhysicsClasses(registry);
    registerRenderingClasses(registry);
    registerInterfaceClasses(registry);
    registerAudioClasses(registry);
}

}  // namespace eng
