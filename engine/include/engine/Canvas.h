#pragma once
// The root of an interface: its widgets (objects with a UiRect below it) are
// laid out in canvas units on the whole screen.
//
// Scale rule: the canvas keeps the reference height and follows the screen's
// shape in width. One canvas unit is screenHeight / referenceResolution.y
// pixels, so a 1920x1080 reference on a 2340x1080 screen is 2340 units wide,
// and on a 1440x1080 (4:3) screen 1440 units wide. The reference width is the
// shape the scenes were authored for; it does not change the scale.
//
// Drawing order: a canvas with a higher sortOrder is on top; on equal orders
// the one created later is. Within a canvas, later siblings are on top of
// earlier ones, and children on top of their parent. A canvas below another
// canvas's object is a layer of its own.
//
// Colliders hear every tap, interface or not, unless the element it lands on
// lies in a canvas that blocks them: a panel that covers the room while it is
// open, so that pressing its buttons turns nothing behind it.
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Math.h"
#include "engine/UiRect.h"

namespace eng {

class Canvas : public Component {
public:
    Vec2 referenceResolution{1920, 1080};  // the screen size, in units, the interface was authored for; default 1920x1080
    int sortOrder = 0;                      // higher is drawn on top; default 0
    bool blocksColliders = false;           // a tap on one of its elements reaches no collider behind it; default off
    EQ_FIELDS(Canvas, referenceResolution, sortOrder, blocksColliders)

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // The canvas rectangle's size in canvas units.
    Vec2 size() const;
    // The frame the canvas's widgets lay out in: the whole screen.
    UiFrame frame() const;

protected:
    void attached() override;
    void detached() override;
};

}  // namespace eng
