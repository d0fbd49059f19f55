#include "game/chapters/office/Seg3Clue.h"

#include "engine/Tween.h"
#include "game/audio/AudioManager.h"
#include "game/camera/Required.h"
#include "game/chapters/office/OfficeSteps.h"

namespace game {

void Seg3Clue::onTapDown() {
    startSceneRoutine(Print());
    playSound("Printout");
}

eng::Routine Seg3Clue::Print() {
    // The sheet comes out of the slot; the printer takes no second tap.
    if (eng::SceneObject* sheet = required(Seg3, *this, "Seg3Clue.Seg3")) {
        sheet->setActive(true);
        eng::tween::localMove(*sheet, {0, 1.041f, 0.546f}, 2);
    }
    steps::setOwnCollider(object(), false);
    co_await eng::Wait(2);
    steps::show(focusCollider, *this, "Seg3Clue.focusCollider", true);
}

}  // namespace game
