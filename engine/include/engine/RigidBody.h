#pragma once
// A small rigid body: the object moves under gravity and forces and is pushed
// out of the static colliders it runs into. Bodies do not turn, bounce or rub:
// a body touching a wall keeps the part of its velocity along the wall.
// Its shape is the non-trigger colliders on its own object; two moving bodies
// pass through each other.
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Math.h"

namespace eng {

// How addForce turns its vector into a change of velocity.
enum class ForceMode {
    Force,           // a force over the next physics step: velocity += force / mass * dt
    Acceleration,    // the same, ignoring mass: velocity += force * dt
    Impulse,         // at once: velocity += force / mass
    VelocityChange,  // at once, ignoring mass: velocity += force
};

class RigidBody : public Component {
public:
    float mass = 1;            // forces and impulses are divided by it; must be above 0; default 1
    float drag = 0;            // linear damping per second, velocity *= 1 / (1 + drag * dt); default 0
    bool useGravity = true;    // falls with Physics::kGravity; default on
    bool isKinematic = false;  // moved only by code and tweens; others bump into it; default off
    Vec3 velocity;             // world units per second; default (0, 0, 0)
    EQ_FIELDS(RigidBody, mass, drag, useGravity, isKinematic, velocity)

    void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
    // Moved by the physics step: not kinematic and on an active object.
    bool moving() const;

protected:
    void attached() override;
    void detached() override;

private:
    friend class Physics;
    Vec3 pendingAcceleration_;  // Force and Acceleration pushes waiting for the next step
};

}  // namespace eng
