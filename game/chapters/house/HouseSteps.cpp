/*
 * Switches the object's own collider on or off; without one it does nothing.
 */
#include "game/chapters/house/HouseSteps.h"

#include "engine/Collider.h"

namespace game::house {

void setOwnCollider(eng::SceneObject& object, bool enabled) {
    if (auto* collider = object.get<eng::Collider>()) collider->enabled = enabled;
}

}  // namespace game::house
