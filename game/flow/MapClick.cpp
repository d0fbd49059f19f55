/*
 * A tap places the piece at its picked pose, brings out the car and starts a routine that does the
 * rest on timed waits. The routine swaps to the map view and back behind a closed curtain, then
 * returns input and shows two dialogues.
 */
#include "game/flow/MapClick.h"

#include "engine/Renderer.h"
#include "game/flow/Colliders.h"
#include "game/flow/MapShow.h"
#include "game/flow/SceneChange.h"
#include "game/flow/SlideUI.h"
#include "game/interaction/PlayerController.h"
#include "game/story/Dialogue.h"

namespace game {

void MapClick::onTapDown() {
    // With the collider off, a second tap can't start another sequence beside this one.
    setColliderOn(&object(), false);
    PlayerController::playerClickOn = false;
    eng::Transform& t = object().transform();
    t.setLocalPosition({moveX, moveY, moveZ});
    t.setLocalScale({scaleX, scaleY, scaleZ});
    t.setLocalEulerAngles({rotX, rotY, rotZ});
    if (eng::SceneObject* car = CarStart.get()) car->setActive(true);
    startRoutine(ShowTheMap());
}

eng::Routine MapClick::ShowTheMap() {
    co_await eng::Wait(1);
    closeCurtain();
    // Covers the curtain's one-second slide and one-second logo fade with time to spare.
    co_await eng::Wait(kCurtainCloseWait);

    // The whole map, seen from the chapter's map view.
    if (SlideUI* side = SlideUI::slideUIInstance.get()) side->SlideOut();
    if (eng::SceneObject* buttons = CanvasMenu.get()) buttons->setActive(false);
    if (auto* renderer = object().get<eng::Renderer>()) renderer->enabled = false;
    setColliderOn(&object(), false);
    MapShow* map = MapShow::mapShowInstance.get();
    if (map) map->Show();
    openCurtain();
    co_await eng::Wait(4);
    co_await eng::Wait(2);

    closeCurtain();
    co_await eng::Wait(kCurtainCloseWait);

    // Back in the room, the piece turned as it lay.
    if (eng::SceneObject* buttons = CanvasMenu.get()) buttons->setActive(true);
    if (map) map->BackCamera();
    openCurtain();
    eng::Transform& t = object().transform();
    t.setLocalRotation(t.localRotation() * eng::Quat::euler(oldRotation));
    co_await eng::Wait(3);

    // Held since the tap, input returns after 1 + 4 + 4 + 2 + 4 + 3 = 18 seconds, before either
    // dialogue.
    PlayerController::playerClickOn = true;
    co_await eng::Wait(1);

    showDialogue(14);
    co_await eng::Wait(4);
    showDialogue(21);
}

}  // namespace game
