#pragma once
// A zoom camera over a close-up (the Lab's periodic table, the Warehouse's
// screens) that pans a small step towards where the player taps its surface.
// The tap's own screen point decides the way: above, below, left or right of
// the screen's centre, whichever offset is larger. The camera faces one of two
// sides, known by its local x; each side keeps its own pan targets, which step
// between fixed limits with each pan.
#include <array>
#include <optional>
#include <string_view>

#include "engine/Camera.h"
#include "engine/Math.h"

namespace game {

enum class PanWay { Right, Up, Left, Down };

// How a pan that way moves the camera on one side, and how its target steps:
// a rising step (step > 0) is taken while the target is at most limit, a
// falling one while it is at least limit; past it the target is set to settle.
struct PanRule {
    bool alongX;   // moves local x to the side's x target; else local z to its z target
    double limit;  // compared in double precision, as the targets were tuned
    float step;
    float settle;
};

struct ZoomPanRules {
    std::string_view surface;  // the name of the tapped object that pans
    // The camera's local x bands (exclusive) that say which side it faces.
    float side2Low, side2High, side1Low, side1High;
    std::array<PanRule, 4> side1, side2;  // by PanWay
    // Step the target before the move, held at settle, so the first pan back
    // after a run one way moves back; by default the move goes to the target
    // and the step comes after, as the Lab's viewer was tuned.
    bool stepBeforeMove = false;
};

// The pan state of one zoom behaviour: its fields, by reference.
struct ZoomPanView {
    eng::Camera* camera;
    float size;  // orthographic size set on every pan
    float &leftX, &leftZ;    // side 1 targets
    float &rightX, &rightZ;  // side 2 targets
    int& side;
    bool& inside;  // set while the player pans; cleared when the close-up ends
};

// The way a tap at `tap` pans on a screen of that size; none on a centre line or a diagonal.
std::optional<PanWay> panWayOf(eng::Vec2 tap, eng::Vec2 screenSize);

// Moves the camera one step that way on its side and steps the target; a side
// other than 1 or 2 pans nothing.
void panOnce(const ZoomPanRules& rules, const ZoomPanView& view, PanWay way);

// The frame's step: follow the camera's side while not panning, end the pan
// with the close-up, and pan for a tap on the surface, which is then marked
// acted on. A surface name with no tap behind it (or its tap gone with its
// scene) pans nowhere.
void followZoomTaps(const ZoomPanRules& rules, const ZoomPanView& view, eng::Vec2 screenSize);

}  // namespace game
