#pragma once
// What images and text have in common: a colour and whether they are drawn
// and catch taps.
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Math.h"

namespace eng {

class Graphic : public Component {
public:
    Color color;                // tint, alpha for opacity; default opaque white
    bool enabled = true;        // switched off, it is neither drawn nor catches taps; default on
    bool raycastTarget = true;  // catches taps (and hides what lies below from them); default on
    EQ_FIELDS(Graphic, color, enabled, raycastTarget)

    // Whether it stops a tap at its rectangle: enabled, a raycast target, not
    // being destroyed. Its object's activity is the caller's to test.
    bool catchesTaps() const { return enabled && raycastTarget && !destroyPending(); }
};

}  // namespace eng
