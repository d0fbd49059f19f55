/*
 * Keeps colliders registered with physics while attached; counts() rules out those disabled,
 * inactive or about to be destroyed.
 */
#include "engine/Collider.h"

#include "engine/Physics.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace eng {

bool Collider::counts() const {
    return enabled && object().activeInHierarchy() && !destroyPending() && !object().destroyPending();
}

void Collider::attached() { world().physics().add(*this); }
void Collider::detached() { world().physics().remove(*this); }

}  // namespace eng
