#include "game/chapters/lab/MazeBallMove.h"

#include "engine/Log.h"
#include "game/audio/AudioManager.h"

namespace game {

void MazeBallMove::describeRules(eng::Rules<MazeBallMove>& rules) {
    rules.required("rigidbodyObject", &MazeBallMove::rigidbodyObject, "set it to the maze's ball");
    rules.check([](const MazeBallMove& self, const eng::RuleScene&, eng::RuleProblems& out) {
        const eng::SceneObject* ball = self.rigidbodyObject.get();
        if (!ball) return;
        const auto* body = ball->get<eng::RigidBody>();
        if (!body) {
            out.push_back(eng::lacks(*ball, "a RigidBody", "the maze's arrows push it"));
            return;
        }
        // The maze stands upright: with gravity the ball drops to the bottom
        // whatever the player does, and without drag one push never stops.
        if (body->useGravity || body->drag <= 0)
            out.push_back(ball->path() + ": RigidBody: set useGravity false and drag above 0, so the ball stays where "
                                         "the arrows push it and a push fades");
    });
}

void MazeBallMove::start() {
    if (eng::SceneObject* ball = rigidbodyObject.get()) rb = ball->get<eng::RigidBody>();
}

void MazeBallMove::onTapDown() {
    playSound("Knob");
    // World directions: the maze stands in the y-z plane.
    const struct {
        int flag;
        eng::Vec3 way;
    } ways[] = {{up, {0, 1, 0}}, {down, {0, -1, 0}}, {left, {0, 0, 1}}, {right, {0, 0, -1}}};
    for (const auto& w : ways)
        if (w.flag == 1) moveBallMovement(w.way);
}

void MazeBallMove::moveBallMovement(eng::Vec3 direction) {
    movement = direction;
    eng::RigidBody* body = rb.get();
    if (!body) {
        eng::log::error("MazeBallMove on '" + object().path() + "': the ball has no RigidBody; it is not pushed");
        return;
    }
    body->addForce(movement * speed);
}

}  // namespace game
