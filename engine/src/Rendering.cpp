// Placeholder until the render data is written.
#include "engine/Rendering.h"

#include "engine/ClassRegistry.h"

namespace eng {
Camera* Rendering::mainCamera() const { return nullptr; }
Ray Camera::screenPointToRay(Vec2) const { return {}; }
void registerRenderingClasses(ClassRegistry&) {}
}  // namespace eng
