/*
 * Adds each tapped piece's number to the history all the pieces share, and on the right run of
 * taps unlocks the last map part and hides the cube's controls.
 */
#include "game/chapters/hospital/Cubelets.h"

#include "engine/Log.h"
#include "game/audio/AudioManager.h"
#include "game/chapters/hospital/MapLast.h"
#include "game/interaction/PuzzleSteps.h"

namespace game {

namespace {
// Oldest tap first; the second place accepts either of two numbers.
constexpr hospital::Accepts kAnswer[] = {{14}, {25, 19}, {24}, {9}, {4}, {18}};
}  // namespace

void Cubelets::onTapDown() {
    playSound("Right Answer");
    if (!hospital::pressAndTest(cubeletsCheck, cubeClickCount, value, kAnswer)) return;
    playSound("Hammer");
    if (MapLast* last = MapLast::mapLastInstance.get())
        last->activeCollider();
    else
        eng::log::error("Cubelets on '" + object().path() + "': no MapLast is set up in this scene; the map part stays shut");
    // These are put away even when no MapLast was found.
    steps::show(arrows, *this, "Cubelets.arrows", false);
    steps::show(centerCube, *this, "Cubelets.centerCube", false);
}

}  // namespace game
