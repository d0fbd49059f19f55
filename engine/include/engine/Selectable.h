#pragma once
// An interface widget the player presses or drags: buttons and sliders.
//
// A selectable catches taps over its whole rectangle. A tap that lands on a
// widget without one (a button's label) goes to the nearest selectable on the
// widget's object or its ancestors.
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Math.h"

namespace eng {

class Selectable : public Component {
public:
    bool interactable = true;  // switched off, it still catches taps but ignores them; default on
    EQ_FIELDS(Selectable, interactable)

    // Active in the hierarchy, interactable and not being destroyed.
    bool usable() const;

protected:
    friend class Interface;
    // A pointer went down on the widget while it was usable, moved while held,
    // and was released (over: above this same widget).
    virtual void pointerDown(Vec2 /*screenPoint*/) {}
    virtual void pointerDrag(Vec2 /*screenPoint*/) {}
    virtual void pointerUp(bool /*over*/) {}
};

}  // namespace eng
