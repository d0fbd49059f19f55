#pragma once
// The small steps chapter behaviours take on the objects their fields name:
// show or hide one, turn it, switch its collider. A field left unset in the
// scene is logged with the object's path and the field's name, and skipped.
#include <string_view>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace game::steps {

void show(const eng::Ref<eng::SceneObject>& ref, const eng::Component& owner, std::string_view field, bool active);
void turn(const eng::Ref<eng::SceneObject>& ref, const eng::Component& owner, std::string_view field,
          eng::Vec3 localAngles, float seconds);
void moveTo(const eng::Ref<eng::SceneObject>& ref, const eng::Component& owner, std::string_view field,
            eng::Vec3 localGoal, float seconds);
// The collider of the named object; an object without one is logged too.
void setCollider(const eng::Ref<eng::SceneObject>& ref, const eng::Component& owner, std::string_view field,
                 bool enabled);
// The object's own collider, if it has one.
void setOwnCollider(eng::SceneObject& object, bool enabled);

}  // namespace game::steps
