/*
 * Finds the widget under a screen point and routes pointer changes to it. elementAt searches the
 * active canvases from the top one down, and selectableAt climbs from the element it finds to the
 * nearest Selectable. dispatch turns each change into down, drag or up, while held_ remembers
 * which Selectable took a pointer's press, so later changes go to it wherever the pointer is by
 * then. pressPoint uses the same search to tell whether a press at a button's centre would reach
 * it.
 */
#include "engine/Interface.h"

#include <algorithm>
#include <cmath>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/ClassRegistry.h"
#include "engine/Graphic.h"
#include "engine/Image.h"
#include "engine/PointerChanges.h"
#include "engine/SceneObject.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/UiRect.h"
#include "engine/World.h"

namespace eng {
namespace {

bool catchesTaps(const SceneObject& o) {
    if (o.destroyPending() || (!o.get<UiRect>() && !o.get<Canvas>())) return false;
    for (const auto& c : o.components()) {
        if (const auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->catchesTaps()) return true;
        if (const auto* s = dynamic_cast<const Selectable*>(c.get()); s && !s->destroyPending()) return true;
    }
    return false;
}

// Walks an object's widgets from the top down (last child first, children
// before their parent): the first element under the point.
SceneObject* topmostIn(SceneObject& o, const UiFrame& frame, Vec2 point) {
    const auto& children = o.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        SceneObject& child = **it;
        if (!child.activeInHierarchy() || child.get<Canvas>()) continue;  // nested canvases are layers of their own
        const UiRect* rect = child.get<UiRect>();
        // The parent's own rectangle is not tested before going down, so a child that sticks out
        // of it can still be hit. A child without a UiRect hands its parent's frame on to its
        // children.
        if (SceneObject* hit = topmostIn(child, rect ? rect->frameIn(frame) : frame, point)) return hit;
    }
    return frame.screen().contains(point) && catchesTaps(o) ? &o : nullptr;
}

}  // namespace

SceneObject* Interface::elementAt(Vec2 point) const {
    std::vector<Canvas*> order;
    for (Canvas* c : canvases_)
        if (c->object().activeInHierarchy() && !c->destroyPending()) order.push_back(c);
    // Stable: on equal sort orders the later-created canvas stays later, on top.
    std::stable_sort(order.begin(), order.end(), [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
    // Walked backwards, so the highest sort order is asked first: canvases with orders 0, 5, 5 are
    // searched as third, second, first.
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if (SceneObject* hit = topmostIn((*it)->object(), (*it)->frame(), point)) return hit;
    return nullptr;
}

bool Interface::pointerOverElement(Vec2 point) const { return elementAt(point) != nullptr; }

bool Interface::blocksColliders(Vec2 point) const {
    for (const SceneObject* o = elementAt(point); o; o = o->parent())
        if (const Canvas* c = o->get<Canvas>()) return c->blocksColliders;  // the element's own canvas decides
    return false;
}

Selectable* Interface::selectableAt(Vec2 point) const {
    // Climbing lets a tap on a label inside a button reach the button. A Selectable that is not
    // usable is returned too, so it stops the search instead of passing the tap to one further up.
    for (SceneObject* o = elementAt(point); o; o = o->parent())
        for (const auto& c : o->components())
            if (auto* s = dynamic_cast<Selectable*>(c.get()); s && !s->destroyPending()) return s;
    return nullptr;
}

void Interface::dispatch(const Input& input) {
    for (const PointerChange& c : pointerChanges(input)) {
        switch (c.phase) {
            case TouchPhase::Began: down(c.pointer, c.position); break;
            case TouchPhase::Moved: drag(c.pointer, c.position); break;
            case TouchPhase::Ended: up(c.pointer, c.position, true); break;
            case TouchPhase::Canceled: up(c.pointer, c.position, false); break;
            case TouchPhase::Stationary: break;
        }
    }
}

void Interface::down(int pointer, Vec2 point) {
    // Keeps at most one entry per pointer, even if the end of an earlier press was not reported.
    std::erase_if(held_, [&](const Held& h) { return h.pointer == pointer; });
    Selectable* s = selectableAt(point);
    if (!s || !s->usable()) return;
    held_.push_back({pointer, Ref<Selectable>(s)});
    s->pointerDown(point);
}

void Interface::drag(int pointer, Vec2 point) {
    for (const Held& h : held_)
        if (h.pointer == pointer) {
            if (Selectable* s = h.target.get(); s && s->usable()) s->pointerDrag(point);
            return;
        }
}

void Interface::up(int pointer, Vec2 point, bool released) {
    auto it = std::find_if(held_.begin(), held_.end(), [&](const Held& h) { return h.pointer == pointer; });
    if (it == held_.end()) return;
    Selectable* s = it->target.get();
    // The entry goes before pointerUp is called, so the iterator is not needed after the widget's
    // own code has run.
    held_.erase(it);
    // The flag tells the widget whether the pointer was let go over it or had slid off. A canceled
    // press only loses its entry.
    if (s && released) s->pointerUp(selectableAt(point) == s);
}

PressPoint Interface::pressPoint(const Button& button) const {
    // The tests below run from the basic causes to the particular ones, and the first that fails
    // gives the reason.
    auto fail = [&](const std::string& why) {
        return PressPoint{false, {}, "Button '" + button.object().path() + "' " + why};
    };
    if (button.destroyPending() || button.object().destroyPending()) return fail("is being destroyed");
    if (!button.object().activeInHierarchy()) return fail("is not active");
    if (!button.interactable) return fail("is not interactable");
    const UiRect* rect = button.object().get<UiRect>();
    if (!rect || !rect->canvas()) return fail("is not a widget on a canvas");
    const Rect r = rect->screenRect();
    // Written as a negated test so that a NaN size fails as well.
    if (!(r.size().x > 0 && r.size().y > 0)) return fail("has no area on screen");
    // Rounded to a whole pixel: a button from 10 to 25 has its centre at 17.5 and is pressed at
    // 18.
    const Vec2 centre{std::round(r.center().x), std::round(r.center().y)};
    const Input& input = button.world().input();
    if (!Rect{{0, 0}, {static_cast<float>(input.screenWidth()), static_cast<float>(input.screenHeight())}}.contains(centre))
        return fail("is off screen");
    if (selectableAt(centre) != &button) {
        const SceneObject* top = elementAt(centre);
        // With a rectangle thinner than a pixel the rounded centre can fall outside it and hit
        // nothing, so there may be no covering element to name.
        return fail(top ? "is covered by '" + top->path() + "'" : std::string("cannot be reached at its centre"));
    }
    return {true, centre, {}};
}

void registerInterfaceClasses(ClassRegistry& registry) {
    registry.addComponent<Canvas>();
    registry.addComponent<UiRect>();
    registry.addComponent<Image>();
    registry.addComponent<Text>();
    registry.addComponent<Button>();
    registry.addComponent<Slider>();
}

}  // namespace eng
