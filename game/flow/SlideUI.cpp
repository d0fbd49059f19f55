/*
 * Tweens the panel between two anchored positions and records the side in x, which Slide reads to
 * pick the opposite move.
 */
#include "game/flow/SlideUI.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Tween.h"
#include "game/camera/Required.h"

namespace game {

void SlideUI::Slide() {
    if (x == 0) SlideOut();
    else if (x == 1) SlideIn();
}

void SlideUI::SlideOut() { moveTo(kOut, 1); }
void SlideUI::SlideIn() { moveTo(kIn, 0); }

void SlideUI::moveTo(eng::Vec2 goal, int side) {
    if (eng::UiRect* panel = UITransform.get()) eng::tween::anchoredPosition(*panel, goal, kSlideTime);
    else reportUnset(*this, "SlideUI.UITransform");
    // Set as the tween starts, so a Slide during the motion already picks the way back.
    x = side;
}

}  // namespace game
