/*
 * Works out where a rectangle lies on screen from its anchors, pivot, size and offset.
 * screenRect() gathers the rectangles up to the nearest canvas and runs frameIn() from the
 * outermost inwards, each result being the parent frame of the next. A frame holds a local extent
 * plus the origin and scale that map it to the screen.
 */
#include "engine/UiRect.h"

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/Interface.h"
#include "engine/SceneObject.h"
#include "engine/Tween.h"
#include "engine/World.h"

namespace eng {

Rect UiFrame::screen() const {
    const Vec2 a{origin.x + scale.x * local.min.x, origin.y + scale.y * local.min.y};
    const Vec2 b{origin.x + scale.x * local.max.x, origin.y + scale.y * local.max.y};
    // A negative scale mirrors the rectangle; it still covers the same pixels.
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

Canvas* UiRect::canvas() const {
    for (SceneObject* o = &object(); o; o = o->parent())
        if (Canvas* c = o->get<Canvas>()) return c;
    return nullptr;
}

Rect UiRect::screenRect() const {
    std::vector<const UiRect*> chain;
    const Canvas* canvas = nullptr;
    for (SceneObject* o = &object(); o; o = o->parent()) {
        // Tested before the object's own rectangle, so one sitting beside the canvas stays out of
        // the chain. Objects without a rectangle are passed over.
        if ((canvas = o->get<Canvas>())) break;
        if (const UiRect* r = o->get<UiRect>()) chain.push_back(r);
    }
    if (!canvas) return {};
    UiFrame frame = canvas->frame();
    // The chain was gathered from the child upwards, so it is walked backwards to start at the
    // canvas.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) frame = (*it)->frameIn(frame);
    return frame.screen();
}

UiFrame UiRect::frameIn(const UiFrame& given) const {
    // Mirrored, the parent's units run the other way over the same pixels.
    UiFrame parent = given;
    if (mirrorsWithLayout && world().ui().mirrored()) {
        // With origin 0, x from -100 to 300 at scale 2 becomes -300 to 100 at scale -2, and both
        // cover -200 to 600.
        parent.local = {{-given.local.max.x, given.local.min.y}, {-given.local.min.x, given.local.max.y}};
        parent.scale.x = -given.scale.x;
    }
    const Rect& p = parent.local;
    const Vec2 span = p.size();
    // Anchors are fractions of the parent's extent. In a parent 800 wide, anchors 0 and 1 with a
    // sizeDelta of -40 give a width of 760; where both anchors are equal the box is empty and
    // sizeDelta is the whole size.
    const Vec2 boxMin{p.min.x + span.x * anchorMin.x, p.min.y + span.y * anchorMin.y};
    const Vec2 boxMax{p.min.x + span.x * anchorMax.x, p.min.y + span.y * anchorMax.y};
    const Vec2 box = boxMax - boxMin;
    const Vec2 size = box + sizeDelta;
    const Vec2 at{boxMin.x + box.x * pivot.x + anchoredPosition.x, boxMin.y + box.y * pivot.y + anchoredPosition.y};
    const Vec3 scale = transform().localScale();
    UiFrame f;
    // Measured from the pivot, which sits at local zero, so scale acts around it.
    f.local = {{-size.x * pivot.x, -size.y * pivot.y}, {size.x * (1 - pivot.x), size.y * (1 - pivot.y)}};
    f.origin = {parent.origin.x + parent.scale.x * at.x, parent.origin.y + parent.scale.y * at.y};
    f.scale = {parent.scale.x * scale.x, parent.scale.y * scale.y};
    return f;
}

Tween tween::anchoredPosition(UiRect& rect, Vec2 goal, float duration) {
    const Vec2 from = rect.anchoredPosition;
    return tween::on(rect, TweenValue::AnchoredPosition, duration,
                     [=](UiRect& r, float e) { r.anchoredPosition = from + (goal - from) * e; });
}

}  // namespace eng
