#pragma once
// Switching the collider of an object (or a behaviour's own) on and off, the
// step most flow taps take to keep a second tap from starting them again.
#include "engine/Collider.h"
#include "engine/SceneObject.h"

namespace game {

inline void setColliderOn(eng::SceneObject* object, bool on) {
    if (!object) return;
    if (auto* collider = object->get<eng::Collider>()) collider->enabled = on;
}

}  // namespace game
