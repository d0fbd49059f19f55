#pragma once
// The rectangle of an interface widget, laid out inside its parent's rectangle
// (or the canvas) by anchors, a pivot, an offset and a size, then scaled by the
// object's local scale about the pivot.
//
// Layout, in the parent's units:
//   the anchor box runs from anchorMin to anchorMax, each a fraction of the
//   parent's rectangle (0, 0 = its bottom-left corner, 1, 1 = its top-right);
//   size = the anchor box's size + sizeDelta;
//   the pivot stands at the point of the anchor box given by pivot, moved by
//   anchoredPosition, and sits at that fraction of the widget's own rectangle.
// The widget's children lay out in its rectangle before its scale, and the
// scale then carries them along, so a panel tweened from scale 0 grows with
// everything on it. The transform's position and rotation are not used.
#include <vector>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Math.h"

namespace eng {

class Canvas;

// An axis-aligned rectangle, min bottom-left and max top-right.
struct Rect {
    Vec2 min, max;
    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    // Half-open, so a rectangle scaled to nothing contains no point.
    bool contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
};

// Where a widget's children lay out: its rectangle in its own units, with its
// pivot at (0, 0), and how those units map to screen pixels.
struct UiFrame {
    Rect local;
    Vec2 origin;  // the screen pixel of local (0, 0)
    Vec2 scale;   // screen pixels per local unit along x and y
    Rect screen() const;
};

class UiRect : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};  // bottom-left of the anchor box in the parent; default its centre
    Vec2 anchorMax{0.5f, 0.5f};  // top-right of the anchor box in the parent; default its centre
    Vec2 pivot{0.5f, 0.5f};      // the point the widget is placed and scaled by; default its centre
    Vec2 anchoredPosition;       // the pivot's offset from its anchor point, in parent units; default (0, 0)
    Vec2 sizeDelta{100, 100};    // size beyond the anchor box, in parent units; default (100, 100)
    // Laid out mirrored, left for right, with everything on it, while the
    // interface's layout is (Interface::mirrored): for what a player reaches
    // with their thumb, as the inventory bar and the side panel. Only places
    // are mirrored: words and pictures still read left to right. Not for a
    // widget on another that mirrors; default off.
    bool mirrorsWithLayout = false;
    EQ_FIELDS(UiRect, anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta, mirrorsWithLayout)

    // The canvas the widget is drawn on: the nearest one on its object or an
    // ancestor; null when there is none.
    Canvas* canvas() const;
    // The rectangle in screen pixels; empty (all zero) when not on a canvas.
    Rect screenRect() const;
    // This widget's frame, laid out in its parent's frame.
    UiFrame frameIn(const UiFrame& parent) const;
};

}  // namespace eng
