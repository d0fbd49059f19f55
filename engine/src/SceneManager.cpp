// Placeholder until scene loading is written.
#include "engine/SceneManager.h"

namespace eng {
void SceneManager::step() {}
}  // namespace eng
