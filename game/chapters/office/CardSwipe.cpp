/*
 * Shows the card, starts its slide after one second and hides it three seconds later; without a
 * card only the waits run.
 */
#include "game/chapters/office/CardSwipe.h"

#include "engine/Tween.h"
#include "game/camera/Required.h"

namespace game {

eng::Routine CardSwipe::Swipe() {
    eng::SceneObject* c = required(card, *this, "CardSwipe.card");
    if (c) c->setActive(true);
    co_await eng::Wait(1);
    if (c) eng::tween::localMoveAxis(*c, 2, -0.39f, 2);
    co_await eng::Wait(3);
    if (c) c->setActive(false);
}

}  // namespace game
