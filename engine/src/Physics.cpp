// Placeholder until the physics system is written.
#include "engine/Physics.h"

#include "engine/ClassRegistry.h"

namespace eng {
void Physics::step(float) {}
std::optional<RaycastHit> Physics::raycast(const Ray&, float) const { return std::nullopt; }
void registerPhysicsClasses(ClassRegistry&) {}
}  // namespace eng
