/*
 * Turns forces into changes of a body's motion and keeps the body listed with its world's physics
 * while attached.
 */
#include "engine/RigidBody.h"

#include <cstdio>
#include <string>

#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace eng {

void RigidBody::addForce(Vec3 force, ForceMode mode) {
    const bool byMass = mode == ForceMode::Force || mode == ForceMode::Impulse;
    // Written as a negation so that a NaN mass is refused too. The other two modes do not divide
    // by mass and work with any value.
    if (byMass && !(mass > 0)) {
        char found[32];
        std::snprintf(found, sizeof found, "%g", static_cast<double>(mass));
        log::error("RigidBody on " + object().path() + ": mass must be above 0, found " + found +
                   "; the force is ignored");
        return;
    }
    switch (mode) {
        // With mass 2, a force of 10 adds 5 to the pending acceleration, while an impulse of 10
        // adds 5 to the velocity at once.
        case ForceMode::Force: pendingAcceleration_ += force / mass; break;
        case ForceMode::Acceleration: pendingAcceleration_ += force; break;
        case ForceMode::Impulse: velocity += force / mass; break;
        case ForceMode::VelocityChange: velocity += force; break;
    }
}

bool RigidBody::moving() const {
    return !isKinematic && object().activeInHierarchy() && !destroyPending();
}

void RigidBody::attached() { world().physics().add(*this); }
void RigidBody::detached() { world().physics().remove(*this); }

}  // namespace eng
