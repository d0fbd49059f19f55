#pragma once
// The small steps every Lab behaviour takes: an object shown or hidden, turned,
// or its own collider switched. A field left unset in the scene is logged with
// the object's path and skipped.
#include <string_view>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace game::lab {

void show(const eng::Ref<eng::SceneObject>& ref, const eng::Component& owner, std::string_view field, bool active);
void turn(const eng::Ref<eng::SceneObject>& ref, const eng::Component& owner, std::string_view field,
          eng::Vec3 localAngles, float seconds);
// The object's own collider, if it has one.
void setOwnCollider(eng::SceneObject& object, bool enabled);

}  // namespace game::lab
