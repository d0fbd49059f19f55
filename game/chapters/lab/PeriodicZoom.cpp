/*
 * Passes the camera, the pan state and a constant rule table to followZoomTaps on every update.
 */
#include "game/chapters/lab/PeriodicZoom.h"

#include "engine/Input.h"
#include "engine/World.h"

namespace game {

const ZoomPanRules PeriodicZoom::kRules{
    .surface = "Zoom",
    .side2Low = -1, .side2High = 0, .side1Low = -3, .side1High = -2,
    // Right, up, left, down.
    .side1 = {{{false, -2, -0.1f, -2}, {true, 1, 0.2f, 1}, {false, 2, 0.1f, 2}, {true, -5, -0.2f, -5}}},
    .side2 = {{{true, -1.7, -0.1f, -1.7f}, {false, -1, -0.2f, -1}, {true, 1.7, 0.1f, 1.7f}, {false, 5, 0.2f, 5}}},
};

// The screen size is read anew each time, so a resized window is followed. The braced values are
// positional and must keep their order.
void PeriodicZoom::update() {
    const eng::Input& input = world().input();
    followZoomTaps(kRules, {zoomCamera.get(), size, leftX, leftZ, rightX, rightZ, side, inside},
                   {static_cast<float>(input.screenWidth()), static_cast<float>(input.screenHeight())});
}

}  // namespace game
