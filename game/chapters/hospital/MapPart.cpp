/*
 * Poses a tapped part, then plays the step list that the derived class returns from steps().
 * takeUp() sets the pose and starts Sequence(), which holds only at Wait steps; the other steps
 * act at once and the loop moves on. Input goes off in takeUp() and, in this code, comes back only
 * at an InputOn step, so a step list needs one. ToMap and FromMap belong together: the first hides
 * the menu and the second shows it again.
 */
#include "game/chapters/hospital/MapPart.h"

#include "engine/Collider.h"
#include "engine/Renderer.h"
#include "game/flow/MapJoin.h"
#include "game/flow/MapShow.h"
#include "game/flow/SceneChange.h"
#include "game/flow/SlideUI.h"
#include "game/interaction/PlayerController.h"
#include "game/story/Dialogue.h"

namespace game {

void MapPart::takeUp() {
    // With its collider off the part takes no second tap, which would start a second sequence
    // beside the first.
    if (auto* collider = object().get<eng::Collider>()) collider->enabled = false;
    PlayerController::playerClickOn = false;
    eng::Transform& t = object().transform();
    t.setLocalPosition({moveX, moveY, moveZ});
    t.setLocalScale({scaleX, scaleY, scaleZ});
    t.setLocalEulerAngles({rotX, rotY, rotZ});
    startSceneRoutine(Sequence());
}

void MapPart::putAway() {
    if (auto* renderer = object().get<eng::Renderer>()) renderer->enabled = false;
    if (auto* collider = object().get<eng::Collider>()) collider->enabled = false;
}

eng::Routine MapPart::Sequence() {
    using Do = Step::Do;
    // The span is held across every wait, so the array behind steps() must outlive the routine; an
    // array local to the override would be gone by the first step.
    for (const Step& s : steps()) {
        switch (s.what) {
            case Do::Wait: co_await eng::Wait(s.seconds); break;
            case Do::CloseCurtain: closeCurtain(); break;
            case Do::OpenCurtain: openCurtain(); break;
            case Do::ToMap:
                if (eng::SceneObject* menu = canvasMenu.get()) menu->setActive(false);
                if (SlideUI* side = SlideUI::slideUIInstance.get()) side->SlideOut();
                // This hides the part but leaves its object active, unlike the PutAway step below.
                putAway();
                if (MapShow* map = MapShow::mapShowInstance.get()) map->Show();
                break;
            case Do::FromMap:
                if (eng::SceneObject* menu = canvasMenu.get()) menu->setActive(true);
                if (MapShow* map = MapShow::mapShowInstance.get()) map->BackCamera();
                break;
            case Do::JoinMap:
                if (MapJoin* join = MapJoin::mapJoinInstance.get()) join->JoinMap();
                break;
            case Do::ShowCircle:
                if (eng::SceneObject* circle = circleObject()) circle->setActive(true);
                break;
            case Do::InputOn: PlayerController::playerClickOn = true; break;
            case Do::SlideIn:
                if (SlideUI* side = SlideUI::slideUIInstance.get()) side->SlideIn();
                break;
            case Do::Dialogue: showDialogue(s.number, s.character); break;
            case Do::PutAway:
                // Gone for good: a saved scene keeps the part switched off, so
                // a return does not show a part that can no longer be tapped.
                putAway();
                object().setActive(false);
                break;
        }
    }
}

}  // namespace game
