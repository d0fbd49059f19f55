/*
 * Queues touch, mouse and key reports as they arrive and turns them into per-frame state. The
 * report functions only append to queue_; beginFrame clears the changes of the last frame and then
 * runs the queue through apply in order of arrival. A report that apply refuses stays queued for a
 * later frame, so a finger or mouse button that goes down and up between two frames is still seen
 * as two separate changes. pointerChanges reads the finished state and gives touches and mouse
 * button 0 in one common form.
 */
#include "engine/Input.h"

#include "engine/PointerChanges.h"

#include <algorithm>

namespace eng {

void Input::touchDown(int fingerId, Vec2 p) { queue_.push_back({Kind::TouchDown, fingerId, p}); }
void Input::touchMove(int fingerId, Vec2 p) { queue_.push_back({Kind::TouchMove, fingerId, p}); }
void Input::touchUp(int fingerId, Vec2 p) { queue_.push_back({Kind::TouchUp, fingerId, p}); }
void Input::touchCancel(int fingerId) { queue_.push_back({Kind::TouchCancel, fingerId, {}}); }
void Input::mouseMove(Vec2 p) { queue_.push_back({Kind::MouseMove, 0, p}); }
void Input::mouseButton(int button, bool down) { queue_.push_back({Kind::MouseButton, button, {}, down}); }
void Input::key(Key k, bool down) { queue_.push_back({Kind::Key, static_cast<int>(k), {}, down}); }

void Input::setScreen(int width, int height, float dotsPerInch) {
    screenWidth_ = width;
    screenHeight_ = height;
    dotsPerInch_ = dotsPerInch;
}

Touch* Input::findTouch(int fingerId) {
    for (Touch& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

void Input::beginFrame() {
    // Retire what last frame ended; the rest stands still until a report moves it.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    // This must come before the queue is run: apply refuses to end a touch whose phase is still
    // Began, so an up that waited last frame gets through only after this reset.
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    std::fill(std::begin(mouseDown_), std::end(mouseDown_), false);
    std::fill(std::begin(mouseUp_), std::end(mouseUp_), false);
    keysDown_.clear();
    keysUp_.clear();
    // A report that must wait holds back the later reports of its own finger,
    // button or key, so their order stays; the others go through.
    std::deque<Report> waiting;
    std::vector<std::pair<Kind, int>> held;
    auto channel = [](const Report& r) {
        // All four touch kinds share one channel per finger, so a waiting up also holds back a
        // later down of that finger. The kind in the pair keeps finger 0 apart from mouse button
        // 0.
        bool touch = r.kind == Kind::TouchDown || r.kind == Kind::TouchMove || r.kind == Kind::TouchUp ||
                     r.kind == Kind::TouchCancel;
        return std::pair{touch ? Kind::TouchDown : r.kind, r.id};
    };
    for (const Report& r : queue_) {
        auto c = channel(r);
        // The held test comes first so that apply never sees a report out of turn. If finger 3
        // sends down, up, down at once, the first frame begins the touch, the second ends it, and
        // the third retires it and begins the new one.
        if (std::find(held.begin(), held.end(), c) != held.end() || !apply(r)) {
            waiting.push_back(r);
            held.push_back(c);
        }
    }
    queue_ = std::move(waiting);
}

bool Input::apply(const Report& r) {
    switch (r.kind) {
        case Kind::TouchDown: {
            if (Touch* t = findTouch(r.id)) {
                // The ended touch stays in the list until the next beginFrame; adding the new one
                // now would give two entries with the same finger id.
                if (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return false;
                return true;  // already down: a repeated report
            }
            touches_.push_back({r.id, TouchPhase::Began, r.position, {}});
            return true;
        }
        case Kind::TouchMove: {
            Touch* t = findTouch(r.id);
            if (!t) return true;
            if (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return false;
            // Adds up over the frame: moves from 10 to 14 and then to 20 leave a delta of 10.
            t->deltaPosition = t->deltaPosition + (r.position - t->position);
            t->position = r.position;
            if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
            return true;
        }
        case Kind::TouchUp:
        case Kind::TouchCancel: {
            Touch* t = findTouch(r.id);
            if (!t) return true;
            if (t->phase == TouchPhase::Began || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled)
                return false;  // let the game see it down for a frame first
            if (r.kind == Kind::TouchUp) {
                t->deltaPosition = t->deltaPosition + (r.position - t->position);
                t->position = r.position;
                t->phase = TouchPhase::Ended;
            } else {
                t->phase = TouchPhase::Canceled;
            }
            return true;
        }
        case Kind::MouseMove:
            mousePosition_ = r.position;
            return true;
        case Kind::MouseButton: {
            // Returning true drops the report. False would keep it in the queue to be tried again
            // every frame.
            if (!valid(r.id)) return true;
            if (mouseDown_[r.id] || mouseUp_[r.id]) return false;  // one change per frame
            if (mouseHeld_[r.id] == r.down) return true;
            mouseHeld_[r.id] = r.down;
            (r.down ? mouseDown_ : mouseUp_)[r.id] = true;
            return true;
        }
        case Kind::Key: {
            // Keys do not wait as buttons do: a down and an up in one frame fill both keysDown_
            // and keysUp_ and leave the key not held. A repeated down of a held key changes
            // nothing.
            auto held = std::find(keysHeld_.begin(), keysHeld_.end(), r.id);
            if (r.down && held == keysHeld_.end()) {
                keysHeld_.push_back(r.id);
                keysDown_.push_back(r.id);
            } else if (!r.down && held != keysHeld_.end()) {
                keysHeld_.erase(held);
                keysUp_.push_back(r.id);
            }
            return true;
        }
    }
    return true;
}

static bool has(const std::vector<int>& keys, Key k) {
    return std::find(keys.begin(), keys.end(), static_cast<int>(k)) != keys.end();
}
bool Input::keyHeld(Key k) const { return has(keysHeld_, k); }
bool Input::keyDown(Key k) const { return has(keysDown_, k); }
bool Input::keyUp(Key k) const { return has(keysUp_, k); }

std::vector<PointerChange> pointerChanges(const Input& input) {
    std::vector<PointerChange> changes;
    for (const Touch& t : input.touches()) changes.push_back({t.fingerId, t.phase, t.position});
    const Vec2 mouse = input.mousePosition();
    // While the button is held a Moved change is given every frame, even if the mouse stands
    // still.
    if (input.mouseDown(0)) changes.push_back({kMousePointer, TouchPhase::Began, mouse});
    else if (input.mouseHeld(0)) changes.push_back({kMousePointer, TouchPhase::Moved, mouse});
    if (input.mouseUp(0)) changes.push_back({kMousePointer, TouchPhase::Ended, mouse});
    return changes;
}

}  // namespace eng
