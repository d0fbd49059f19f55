#include "game/interaction/PlayerController.h"

#include <algorithm>

#include "engine/App.h"
#include "engine/Input.h"
#include "engine/Interface.h"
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
#include "game/interaction/SwipeDetection.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/ItemPickup.h"
#include "game/inventory/SolutionItem.h"
#include "game/inventory/UIColorReset.h"
#include "game/locks/Keyboard10Button.h"
#include "game/locks/Keyboard10Check.h"
#include "game/locks/Keyboard6Button.h"
#include "game/locks/Keyboard6Check.h"
#include "game/locks/Keyboard8Button.h"
#include "game/locks/Keyboard8Check.h"
#include "game/locks/Lock16Check.h"
#include "game/locks/Lock16Numbers.h"
#include "game/locks/SquareLockButton.h"
#include "game/locks/SquaredLockCheck.h"

namespace game {

namespace {

constexpr float kReturnTime = 1;  // seconds the pinch return takes

// A scene without an inventory bar (the menu) has no highlights to clear.
void resetSlotHighlights() {
    if (UIColorReset* reset = UIColorReset::uiColorResetInstance.find()) reset->ResetColor();
}

// A tag promises a behaviour; a scene that breaks the promise gets told which object.
template <typename T>
T* required(eng::SceneObject& target, const char* what, const char* className) {
    T* behaviour = target.get<T>();
    if (!behaviour)
        eng::log::error(eng::lacks(target, eng::aClass(className), std::string("it is ") + what + ": add one"));
    return behaviour;
}

// Digit or letter entry: never below 0 before the step, at most one past the
// last position after it (all positions full).
template <typename Button>
void enter(eng::SceneObject& target, int& counter, int size) {
    if (Button* button = target.get<Button>()) {
        counter = std::min(std::max(counter, 0) + 1, size + 1);
        button->Clicked();
    }
}

// Back step: a full lock first counts as its size; no lower clamp.
template <typename Button>
void back(eng::SceneObject& target, int& counter, int size) {
    if (Button* button = target.get<Button>()) {
        counter = std::min(counter, size) - 1;
        button->Back();
    }
}

template <typename Check>
void check(eng::SceneObject& target) {
    if (Check* c = target.get<Check>()) c->CheckPin();
}

}  // namespace

void PlayerController::setUp() {
    eng::app::setTargetFrameRate(60);
    eng::app::setVSyncCount(1);
}

void PlayerController::start() {
    count = key6count = key8count = key10count = num16count = 0;
    playerClickOn = true;
    inFocus = 0;
    inDialogue = 0;
    // A scene load ends the old scene's routines, and with them the steps that
    // would have lifted the gates they set: the new scene starts with them at rest.
    CameraRotation::CameraRotationScript = true;
    CameraRotation::cameraRotationOn = 0;
    // A swipe still waiting for that lock was meant for a room of the old scene.
    SwipeDetection::swipedRight = SwipeDetection::swipedLeft = false;
    dropSelectionNotCarried();
}

void PlayerController::dropSelectionNotCarried() {
    if (!clickedInventory) return;
    const Inventory* inventory = Inventory::instance.get();
    const bool carried = inventory && std::any_of(inventory->items.begin(), inventory->items.end(), [](const Item* i) {
                             return i && i->solName == CheckSolution;
                         });
    if (carried) return;
    clickedInventory = false;
    CheckSolution.clear();
}

void PlayerController::update() {
    oneFingerTap();
    pinch();
}

bool PlayerController::IsPointerOverUIObject() const {
    // On a touch screen the pointer is where the latest touch is.
    const eng::Input& input = world().input();
    const eng::Vec2 pointer =
        input.touchCount() > 0 ? input.touch(input.touchCount() - 1).position : input.mousePosition();
    return world().ui().pointerOverElement(pointer);
}

void PlayerController::oneFingerTap() {
    const eng::Input& input = world().input();
    if (input.touchCount() != 1) return;  // one finger only
    const eng::Touch& touch = input.touch(0);
    if (touch.phase == eng::TouchPhase::Began) {  // where the tap went down
        beginTouchPosition = touch.position;
        return;
    }
    if (touch.phase != eng::TouchPhase::Ended) return;
    // A tap is a finger lifted where it went down.
    endTouchPosition = touch.position;
    const eng::Vec2 moved = endTouchPosition - beginTouchPosition;
    if (moved.x * moved.x + moved.y * moved.y >= 1e-10f) return;
    if (IsPointerOverUIObject() || !playerClickOn) return;

    cam = world().rendering().mainCamera();
    if (!cam) {
        eng::log::error("PlayerController on " + object().path() + ": no main camera to tap through");
        return;
    }
    const eng::Ray ray = cam->screenPointToRay(touch.position);
    resetSlotHighlights();
    if (auto found = world().physics().raycast(ray)) {
        hit = {found->collider, found->point, found->distance, touch.position};
        RayHit();
    } else {
        clickedInventory = false;
    }
}

void PlayerController::pinch() {
    const eng::Input& input = world().input();
    if (input.touchCount() != 2) return;  // a pinch is two fingers
    const eng::Touch& first = input.touch(0);
    const eng::Touch& second = input.touch(1);
    firstTouchPrevPos = first.position - first.deltaPosition;  // where they were a frame ago
    secondTouchPrevPos = second.position - second.deltaPosition;
    touchPrevPosDiff = (firstTouchPrevPos - secondTouchPrevPos).length();
    touchesCurvPosDiff = (first.position - second.position).length();
    if (touchesCurvPosDiff < touchPrevPosDiff && !IsPointerOverUIObject() && playerClickOn && inFocus == 1)  // closing in on a shown close-up
        startRoutine(LastPos());
}

void PlayerController::RayHit() {
    eng::Collider* collider = hit.collider.get();
    if (!collider) return;
    eng::SceneObject& target = collider->object();

    resetSlotHighlights();
    hitName = target.name();

    // A selected item goes to the object named after its solution, or is deselected.
    if (clickedInventory) {
        if (CheckSolution == hitName) {
            if (auto* drop = required<SolutionItem>(target, "named like the selected item's solution", "SolutionItem"))
                drop->Drop();
        }
        clickedInventory = false;
    }

    // A close-up keeps the pose to come back to.
    if (inFocus == 0 && target.compareTag("Focus Object")) {
        if (eng::Camera* main = world().rendering().mainCamera()) {
            camPosBeforeHit = main->transform().position();
            camRotBeforeHit = main->transform().eulerAngles();
            camOrthoBeforeHit = main->orthographicSize;
        }
        CameraRotation::CameraRotationScript = false;
        if (auto* focus = target.get<FocusObject>()) focus->FocusObj();
    }

    // Then exactly one of these, in this order.
    if (target.compareTag("Pickup Item")) {
        if (auto* pickup = required<ItemPickup>(target, "tagged \"Pickup Item\"", "ItemPickup")) pickup->Pickup();
    } else if (target.compareTag("Door")) {
        if (auto* door = required<Door>(target, "tagged \"Door\"", "Door")) door->ChangeRoom();
    } else if (target.compareTag("Num Button")) {
        enter<SquareLockButton>(target, count, 4);
        enter<Lock16Numbers>(target, num16count, 16);
    } else if (target.name() == "Back Button") {
        back<SquareLockButton>(target, count, 4);
        back<Lock16Numbers>(target, num16count, 16);
        back<Keyboard6Button>(target, key6count, 6);
        back<Keyboard8Button>(target, key8count, 8);
        back<Keyboard10Button>(target, key10count, 10);
    } else if (target.name() == "Enter Button") {
        check<SquaredLockCheck>(target);
        check<Lock16Check>(target);
        check<Keyboard6Check>(target);
        check<Keyboard8Check>(target);
        check<Keyboard10Check>(target);
    } else if (target.compareTag("Keyboard Button")) {
        enter<Keyboard6Button>(target, key6count, 6);
        enter<Keyboard8Button>(target, key8count, 8);
        enter<Keyboard10Button>(target, key10count, 10);
    }
}

void PlayerController::flyToPoseBeforeHit(eng::Camera& camera, float seconds) {
    flyCamera(camera, camPosBeforeHit, camRotBeforeHit, camOrthoBeforeHit, seconds);
}

eng::Routine PlayerController::LastPos() {
    // Camera moving: fly back to the pose saved when the close-up began.
    inFocus = 3;
    const float flight = AccessOptions::flightTime(kReturnTime);
    if (!cam) cam = world().rendering().mainCamera();
    if (eng::Camera* camera = cam.get()) {
        flyToPoseBeforeHit(*camera, flight);
    } else {
        eng::log::error("PlayerController on " + object().path() + ": no camera to bring back");
    }
    if (eng::Collider* focused = FocusObject::focusCollider.get()) focused->enabled = true;
    co_await eng::Wait(flight);
    // Back in the room view.
    inFocus = 0;
    CameraRotation::CameraRotationScript = true;
}

}  // namespace game
