/*
 * Opens and closes four drawers in turn from one release, moving just the local y of each between
 * oldY and newY. The collider goes off before the routine starts and on after the last drawer,
 * which keeps a second release from starting an overlapping run. onEnable puts back both collider
 * and drawers, since a routine cut short does neither.
 */
#include "game/chapters/house/SideTable.h"

#include <utility>

#include "engine/Tween.h"
#include "game/audio/AudioManager.h"
#include "game/camera/Required.h"
#include "game/interaction/PuzzleSteps.h"

namespace game {

namespace {
constexpr int kY = 1;
}  // namespace

void SideTable::onEnable() {
    steps::setOwnCollider(object(), true);
    // A sequence cut short by leaving the room must not leave a drawer hanging open.
    for (auto* drawer : {&drawer1, &drawer2, &drawer3, &drawer4})
        if (eng::SceneObject* d = drawer->get()) eng::tween::localMoveAxis(*d, kY, oldY, 0);
}

void SideTable::onTapReleased() {
    steps::setOwnCollider(object(), false);
    startRoutine(OpenDrawers());
}

eng::Routine SideTable::OpenDrawers() {
    const std::pair<eng::Ref<eng::SceneObject>*, const char*> order[] = {
        {&drawer3, "SideTable.drawer3"}, {&drawer1, "SideTable.drawer1"},
        {&drawer2, "SideTable.drawer2"}, {&drawer4, "SideTable.drawer4"}};
    for (auto [drawer, field] : order) {
        playSound("Drawer OpenClose");
        if (eng::SceneObject* d = required(*drawer, *this, field)) eng::tween::localMoveAxis(*d, kY, newY, 1);
        co_await eng::Wait(1);
        // An unset drawer was logged on opening, so plain get is enough here; its two waits still
        // pass.
        if (eng::SceneObject* d = drawer->get()) eng::tween::localMoveAxis(*d, kY, oldY, 1);
        co_await eng::Wait(1);
    }
    steps::setOwnCollider(object(), true);
}

}  // namespace game
