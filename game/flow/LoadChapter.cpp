/*
 * Loads the named scene directly through the world's scene manager, without saving first.
 */
#include "game/flow/LoadChapter.h"

#include "engine/SceneManager.h"
#include "engine/World.h"

namespace game {

void LoadChapter::load(const char* scene) { world().scenes().load(scene); }

}  // namespace game
