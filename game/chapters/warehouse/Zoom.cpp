/*
 * Passes the camera, the pan state and the fixed limits in kRules to followZoomTaps() on every
 * update.
 */
#include "game/chapters/warehouse/Zoom.h"

#include "engine/Input.h"
#include "engine/World.h"

namespace game {

// For each direction the two sides carry opposite flags: right is false in side1 and true in
// side2.
const ZoomPanRules Zoom::kRules{
    .surface = "Zoom Camera",
    .side2Low = 0, .side2High = 0.2f, .side1Low = 3.97f, .side1High = 4.1f,
    // Right, up, left, down.
    .side1 = {{{false, -2.21, -0.1f, -2.21f}, {true, 10.49, 0.2f, 10.49f}, {false, 2.18, 0.1f, 2.18f},
               {true, -2.8, -0.2f, -2.8f}}},
    .side2 = {{{true, -2.21, -0.1f, -2.21f}, {false, -11, -0.2f, -11.2f}, {true, 2.21, 0.1f, 2.21f},
               {false, 2.8, 0.2f, 2.8f}}},
    .stepBeforeMove = true,
};

// The screen size is read afresh each time, so a changed size counts from the next update.
void Zoom::update() {
    const eng::Input& input = world().input();
    followZoomTaps(kRules, {zoomCamera.get(), size, leftX, leftZ, rightX, rightZ, side, inside},
                   {static_cast<float>(input.screenWidth()), static_cast<float>(input.screenHeight())});
}

}  // namespace game
