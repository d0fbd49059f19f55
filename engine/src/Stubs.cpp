// Placeholders until the systems are written.
#include "engine/Audio.h"
#include "engine/Interface.h"
#include "engine/Physics.h"
#include "engine/Rendering.h"
#include "engine/SceneManager.h"
#include "engine/ClassRegistry.h"

namespace eng {
void Physics::step(float) {}
// An empty result means that the ray hit nothing.
std::optional<RaycastHit> Physics::raycast(const Ray&, float) const { return std::nullopt; }
// Null stands for no main camera, so callers have to check the result before using it.
Camera* Rendering::mainCamera() const { return nullptr; }
Ray Camera::screenPointToRay(Vec2) const { return {}; }
void Interface::dispatch(const Input&) {}
bool Interface::pointerOverElement(Vec2) const { return false; }
void SceneManager::step() {}
void registerEngineClasses(ClassRegistry&) {}
}  // namespace eng
