#include "game/camera/Required.h"

#include <string>

#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace game {

void reportUnset(const eng::Component& owner, std::string_view field) {
    eng::log::error(owner.object().path() + ": " + std::string(field) + " is not set in the scene");
}

}  // namespace game
