/*
 * Turns a tap on the zoomed surface into one camera pan. followZoomTaps settles which side the
 * camera faces, panWayOf picks the direction from the tap's offset to the screen centre, and
 * panOnce moves the camera and steps that side's target. The targets, side and inside flag are
 * references into the owning behaviour, so changes made here last between frames.
 */
#include "game/camera/ZoomPan.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/Tween.h"
#include "game/interaction/PlayerController.h"

namespace game {

std::optional<PanWay> panWayOf(eng::Vec2 tap, eng::Vec2 screenSize) {
    // Halved as whole numbers: a width of 1081 puts the centre at 540, so a tap at 540 counts as
    // on the centre line.
    const float cx = static_cast<float>(static_cast<int>(screenSize.x) / 2);
    const float cy = static_cast<float>(static_cast<int>(screenSize.y) / 2);
    const float dx = tap.x - cx, dy = tap.y - cy;
    if (dx == 0 || dy == 0) return std::nullopt;
    const float across = dx > 0 ? dx : -dx, along = dy > 0 ? dy : -dy;
    if (across > along) return dx > 0 ? PanWay::Right : PanWay::Left;
    if (across < along) return dy > 0 ? PanWay::Up : PanWay::Down;
    return std::nullopt;
}

void panOnce(const ZoomPanRules& rules, const ZoomPanView& view, PanWay way) {
    if ((view.side != 1 && view.side != 2) || !view.camera) return;
    const PanRule& rule = (view.side == 1 ? rules.side1 : rules.side2)[static_cast<std::size_t>(way)];
    float& target = view.side == 1 ? (rule.alongX ? view.leftX : view.leftZ) : (rule.alongX ? view.rightX : view.rightZ);
    if (rules.stepBeforeMove) {
        const float next = target + rule.step;
        // The clamp stops the target at settle: with step 0.5 and settle 2, a target of 1.75
        // becomes 2, not 2.25.
        target = rule.step > 0 ? std::min(next, rule.settle) : std::max(next, rule.settle);
    }
    eng::tween::orthoSize(*view.camera, view.size, 1);
    eng::tween::localMoveAxis(view.camera->object(), rule.alongX ? 0 : 2, target, 0.1f);
    if (rules.stepBeforeMove) return;
    // The limit is tested before stepping, so a target can pass it by up to one step. With limit
    // 2, step 0.5 and settle 2, a target of 2 becomes 2.5, and the next pan moves there and resets
    // it to 2.
    const double now = target;
    const bool within = rule.step > 0 ? now <= rule.limit : now >= rule.limit;
    target = within ? target + rule.step : rule.settle;
}

void followZoomTaps(const ZoomPanRules& rules, const ZoomPanView& view, eng::Vec2 screenSize) {
    // An x in neither band leaves the side as it was.
    if (!view.inside && view.camera) {
        const float x = view.camera->transform().localPosition().x;
        if (x > rules.side2Low && x < rules.side2High) view.side = 2;
        else if (x > rules.side1Low && x < rules.side1High) view.side = 1;
    }
    if (PlayerController::inFocus == 0) view.inside = false;
    if (PlayerController::hitName != rules.surface) return;
    view.inside = true;
    const eng::Collider* tapped = PlayerController::hit.collider.get();
    if (tapped && tapped->object().name() == rules.surface)
        if (auto way = panWayOf(PlayerController::hit.screenPoint, screenSize)) panOnce(rules, view, *way);
    // Clearing the name keeps the same tap from panning again next frame.
    PlayerController::hitName = "Null";
}

}  // namespace game
