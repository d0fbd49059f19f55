/*
 * Polls two mouse buttons on every update: button 0 sends a ray from the main camera through the
 * pointer and acts on the tag of the object it hits, button 1 flies the camera back. A hit on a
 * focus object stores the camera's pose and clears the shared CameraRotationScript flag; the
 * return flies to that pose and sets the flag again. If both buttons report down in one update,
 * the dispatch runs first.
 */
#include "game/interaction/PlayerLab.h"

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/Rendering.h"
#include "engine/SceneObject.h"
#include "engine/SceneRules.h"
#include "engine/World.h"
#include "game/camera/CameraPositions.h"
#include "game/camera/CameraRotation.h"
#include "game/camera/Door.h"
#include "game/camera/FocusObject.h"
#include "game/flow/AccessOptions.h"
#include "game/inventory/ItemPickup.h"

namespace game {

void PlayerLab::update() {
    const eng::Input& input = world().input();
    if (input.mouseDown(0)) dispatch();
    if (input.mouseDown(1)) returnCamera();
}

void PlayerLab::dispatch() {
    cam = world().rendering().mainCamera();
    if (!cam) {
        eng::log::error("PlayerLab on " + object().path() + ": no main camera to click through");
        return;
    }
    auto found = world().physics().raycast(cam->screenPointToRay(world().input().mousePosition()));
    if (!found) return;
    // Tags and components are read from the object that owns the hit collider, so a tag set only
    // on its parent does not count.
    eng::SceneObject& target = found->collider->object();
    eng::log::info("we hit " + target.name());

    // Unlike the touch dispatch, every matching tag acts.
    if (target.compareTag("Focus Object")) {
        // Stored before FocusObj() runs, so the return gets the pose the click started from.
        camPosBeforeHit = cam->transform().position();
        camRotBeforeHit = cam->transform().eulerAngles();
        camOrthoBeforeHit = cam->orthographicSize;
        CameraRotation::CameraRotationScript = false;
        eng::log::info("we hit tag object");
        if (auto* focus = target.get<FocusObject>()) focus->FocusObj();
    }
    if (target.compareTag("Pickup Item")) {
        eng::log::info("Picking Up Object");
        if (auto* pickup = target.get<ItemPickup>()) pickup->Pickup();
        else eng::log::error(eng::lacks(target, eng::aClass("ItemPickup"), "it is tagged \"Pickup Item\": add one"));
    }
    if (target.compareTag("Door")) {
        eng::log::info("we hit door");
        if (auto* door = target.get<Door>()) door->ChangeRoom();
        else eng::log::error(eng::lacks(target, eng::aClass("Door"), "it is tagged \"Door\": add one"));
    }
    if (target.name() == "Side Table Out") eng::log::info("In side table");
}

void PlayerLab::returnCamera() {
    if (!cam) cam = world().rendering().mainCamera();  // before any click
    if (eng::Camera* camera = cam.get()) {
        // kReturnTime (2) is only the requested duration; AccessOptions::flightTime() gives the
        // one used.
        flyCamera(*camera, camPosBeforeHit, camRotBeforeHit, camOrthoBeforeHit, AccessOptions::flightTime(kReturnTime));
    }
    if (eng::Collider* focused = FocusObject::focusCollider.get()) focused->enabled = true;
    CameraRotation::CameraRotationScript = true;
}

}  // namespace game
