/*
 * Shows the bag, moves it and then reveals the screen clue, with waits between. Without a bag the
 * waits still run and the clue still appears.
 */
#include "game/chapters/office/BagDetection.h"

#include "engine/Tween.h"
#include "game/camera/Required.h"
#include "game/chapters/office/OfficeSteps.h"

namespace game {

eng::Routine BagDetection::Scan() {
    eng::SceneObject* bag = required(Bag, *this, "BagDetection.Bag");
    if (bag) bag->setActive(true);
    co_await eng::Wait(1);
    if (bag) eng::tween::localMoveAxis(*bag, 2, 0.1f, 3);
    co_await eng::Wait(3);
    steps::show(ScreenClue, *this, "BagDetection.ScreenClue", true);
}

}  // namespace game
