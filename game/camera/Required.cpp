/*
 * Logs an error for a scene field left unset, naming the owner's object and the field.
 */
#include "game/camera/Required.h"

#include <string>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/SceneRules.h"

namespace game {

void reportUnset(const eng::Component& owner, std::string_view field) {
    eng::log::error(eng::lacks(owner.object(), field, "set it in the scene"));
}

}  // namespace game
