#pragma once
// One of the maze's arrow buttons: a tap pushes the ball that way. The ball's
// drag lets a push fade, so the player steers it tap by tap.
#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/RigidBody.h"
#include "engine/SceneObject.h"
#include "engine/SceneRules.h"

namespace game {

class MazeBallMove : public eng::Behaviour {
public:
    int up = 0, down = 0, left = 0, right = 0;  // each 1 adds a push that way
    float speed = 10;                          // the push's strength
    eng::Ref<eng::SceneObject> rigidbodyObject;  // the ball
    EQ_FIELDS(MazeBallMove, up, down, left, right, speed, rigidbodyObject)
    static void describeRules(eng::Rules<MazeBallMove>& rules);

    eng::Ref<eng::RigidBody> rb;  // the ball's body, looked up at start
    eng::Vec3 movement;           // the last push's direction

    void start() override;
    void onTapDown() override;

    // Pushes the ball with speed x direction, as a tap does.
    void moveBallMovement(eng::Vec3 direction);
};

}  // namespace game
