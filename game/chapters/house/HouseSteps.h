#pragma once
// The small steps every House behaviour takes: a sound by name, an object
// shown or hidden, an object turned or moved. A field left unset in the scene
// is logged with the object's path and skipped.
#include <string_view>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Tween.h"
#include "game/camera/Required.h"
#include "game/locks/LockSound.h"

namespace game::house {

inline void show(const eng::Ref<eng::SceneObject>& ref, const eng::Component& owner, std::string_view field,
                 bool active) {
    if (eng::SceneObject* target = required(ref, owner, field)) target->setActive(active);
}

inline void turn(const eng::Ref<eng::SceneObject>& ref, const eng::Component& owner, std::string_view field,
                 eng::Vec3 localAngles, float seconds) {
    if (eng::SceneObject* target = required(ref, owner, field)) eng::tween::localRotate(*target, localAngles, seconds);
}

// The object's own collider, if it has one: the props that play a sequence
// take no second tap until it ends.
void setOwnCollider(eng::SceneObject& object, bool enabled);

}  // namespace game::house
