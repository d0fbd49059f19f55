/*
 * Owns the scene objects and runs the frame: step() takes time, input, physics, behaviours,
 * tweens, routines and scene loads through a fixed order and carries out queued destruction last.
 * Entities are named by slot and serial, so a handle to a destroyed one resolves to null. An
 * object is switched on only when it and its parents allow it, which leads its behaviours through
 * setUp, onEnable and the queue for start. destroy() only marks and queues, while unloading a
 * scene and ending the world destroy at once.
 */
#include "engine/World.h"

#include <algorithm>
#include <optional>
#include <cstdio>
#include <cstdlib>

#include "engine/Audio.h"
#include "engine/Behaviour.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Interface.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/PointerChanges.h"
#include "engine/Rendering.h"
#include "engine/SceneManager.h"
#include "engine/Tween.h"

namespace eng {
namespace {

World* g_current = nullptr;
// Serials are unique for the whole run, across worlds, so a handle kept from
// an earlier world never names an entity of a later one.
std::uint32_t g_nextSerial = 1;

}  // namespace

// Null while no world exists, so a handle that outlives its world can still be asked.
Entity* resolveEntity(EntityId id) { return g_current ? g_current->resolve(id) : nullptr; }

World::World()
    : tweens_(std::make_unique<Tweens>()),
      physics_(std::make_unique<Physics>()),
      input_(std::make_unique<Input>()),
      ui_(std::make_unique<Interface>()),
      audio_(std::make_unique<Audio>()),
      rendering_(std::make_unique<Rendering>()),
      scenes_(std::make_unique<SceneManager>(*this)) {
    if (g_current) {
        std::fprintf(stderr, "Only one world may exist at a time\n");
        std::abort();
    }
    // Set only after the subsystems are built: one whose constructor called current() would abort
    // instead of reaching a half-built world.
    g_current = this;
}

World::~World() {
    // g_current stays set while the objects go, so handles and current() still work inside
    // onDestroy. roots() returns a copy, which lets destroyNow() empty entries of objects_
    // meanwhile.
    for (SceneObject* root : roots()) destroyNow(*root);
    g_current = nullptr;
}

World& World::current() {
    if (!g_current) {
        std::fprintf(stderr, "No world exists\n");
        std::abort();
    }
    return *g_current;
}

bool World::exists() { return g_current != nullptr; }

EntityId World::registerEntity(Entity& e) {
    std::uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back({});
    }
    std::uint32_t serial = g_nextSerial++;
    // Serial 0 stands for no entity in resolve(), so the counter passes over it when it wraps.
    if (g_nextSerial == 0) g_nextSerial = 1;
    slots_[index] = {&e, serial};
    e.id_ = {index, serial};
    return e.id_;
}

void World::unregisterEntity(Entity& e) {
    if (e.id_.index < slots_.size() && slots_[e.id_.index].serial == e.id_.serial) {
        slots_[e.id_.index] = {};
        freeSlots_.push_back(e.id_.index);
    }
    e.id_ = {};
}

// A slot is reused but its serial is not: once slot 3 has gone from serial 17 to serial 42, the id
// {3, 17} no longer matches and gives null.
Entity* World::resolve(EntityId id) const {
    if (id.serial == 0 || id.index >= slots_.size()) return nullptr;
    const Slot& s = slots_[id.index];
    return s.serial == id.serial ? s.entity : nullptr;
}

SceneObject& World::create(std::string name, SceneObject* parent) {
    auto owned = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject& o = *owned;
    registerEntity(o);
    o.worldIndex_ = objects_.size();
    objects_.push_back(std::move(owned));
    // An object made during a load belongs to the scene being loaded, and one made during an
    // unload to the departing scene, so that the unload sweep finds it. Otherwise it joins the
    // active scene. A parent's scene overrides all of these below.
    o.sceneIndex_ = loading_ ? loadingScene_ : unloadingScene_ != kNoScene ? unloadingScene_ : scenes_->activeSceneIndex();
    if (parent) {
        o.parent_ = parent;
        parent->children_.push_back(&o);
        o.sceneIndex_ = parent->sceneIndex_;
        o.keptAcrossLoads_ = parent->keptAcrossLoads_;
    }
    if (loading_) {
        // Objects of a loading scene sleep until endLoad(), so no setUp runs while the scene is
        // only partly built.
        o.dormant_ = true;
        dormant_.push_back(&o);
    } else {
        refreshActivation(o);
    }
    return o;
}

void World::beginLoad(int sceneIndex) {
    loading_ = true;
    loadingScene_ = sceneIndex;
}

void World::endLoad() {
    // Cleared before anything wakes, so objects that a setUp creates below are activated at once
    // instead of joining a list nobody is about to wake.
    loading_ = false;
    loadingScene_ = -1;
    std::vector<SceneObject*> batch = std::move(dormant_);
    dormant_.clear();
    // All marks go before the first activation. Activating a parent reaches down to its children,
    // and a child still marked dormant would be passed over at that point.
    for (SceneObject* o : batch) o->dormant_ = false;
    // Children woken through their parent are passed over.
    for (SceneObject* o : batch) refreshActivation(*o);
}

void World::attached(SceneObject& object, Component& c) {
    c.owner_ = &object;
    registerEntity(c);
    if (auto* b = dynamic_cast<Behaviour*>(&c)) behaviours_.push_back(b);
    // The component has its owner and id by now, so its attached() may use both. On an inactive
    // object activation waits for activate().
    c.attached();
    if (object.activeInHierarchy_) activateComponent(c);
}

// Works out whether the object should be active and acts only on a difference, so calling it again
// is harmless. A child that is itself switched on under an inactive parent stays off here; when
// the parent wakes, activate() calls this for the child and it follows.
void World::refreshActivation(SceneObject& o) {
    bool want = o.activeSelf_ && !o.dormant_ && !o.destroyPending() &&
                (!o.parent_ || o.parent_->activeInHierarchy_);
    if (want == o.activeInHierarchy_) return;
    if (want)
        activate(o);
    else
        deactivate(o);
}

void World::activate(SceneObject& o) {
    o.activeInHierarchy_ = true;
    // Components attached meanwhile were activated as they were attached.
    const std::size_t count = o.components_.size();
    // The size and the flag are checked again each round, because a behaviour's setUp or onEnable
    // may shorten the list or switch the object off, and then the rest must not be woken.
    for (std::size_t i = 0; i < count && i < o.components_.size() && o.activeInHierarchy_; ++i)
        activateComponent(*o.components_[i]);
    // Walked over a copy, since waking one child may add others to the object.
    std::vector<SceneObject*> children = o.children_;
    for (SceneObject* child : children)
        if (o.activeInHierarchy_) refreshActivation(*child);
}

void World::deactivate(SceneObject& o) {
    o.activeInHierarchy_ = false;
    const std::size_t count = o.components_.size();
    // The mirror of activate(): if an onDisable switches the object back on, the rest of this pass
    // is dropped.
    for (std::size_t i = 0; i < count && i < o.components_.size() && !o.activeInHierarchy_; ++i)
        deactivateComponent(*o.components_[i]);
    std::vector<SceneObject*> children = o.children_;
    for (SceneObject* child : children)
        if (!o.activeInHierarchy_) refreshActivation(*child);
}

void World::activateComponent(Component& c) {
    c.activated();
    auto* b = dynamic_cast<Behaviour*>(&c);
    if (!b) return;
    // setUp runs once in a behaviour's life, even if the behaviour is disabled. The flag is set
    // before the call, so an activation nested inside setUp cannot run it again.
    if (!b->setUpDone_) {
        b->setUpDone_ = true;
        b->setUp();
    }
    // Asked afresh, because setUp may have switched off the object or the behaviour.
    // enabledCalled_ pairs each onEnable with one onDisable.
    if (b->owner_->activeInHierarchy_ && b->enabled_ && !b->enabledCalled_) {
        b->enabledCalled_ = true;
        b->onEnable();
        // A behaviour switched off and on again before runStarts() is queued twice; started_ makes
        // the second entry do nothing.
        if (!b->started_) toStart_.push_back(Ref<Behaviour>(b));
    }
}

void World::deactivateComponent(Component& c) {
    c.deactivated();
    auto* b = dynamic_cast<Behaviour*>(&c);
    if (!b) return;
    if (b->enabledCalled_) {
        b->enabledCalled_ = false;
        b->onDisable();
    }
    // Stopped when the object goes inactive or the component is destroyed. Disabling just the
    // behaviour, through behaviourEnabledChanged(), leaves its routines alone.
    routines_.stopObjectRoutinesOf(b->id());
}

void World::behaviourEnabledChanged(Behaviour& b) {
    // Until the object is active and setUp has run, the new value simply stays in enabled_, and
    // activateComponent() acts on it later.
    if (!b.owner_->activeInHierarchy_ || !b.setUpDone_) return;
    if (b.enabled_ && !b.enabledCalled_) {
        b.enabledCalled_ = true;
        b.onEnable();
        if (!b.started_) toStart_.push_back(Ref<Behaviour>(&b));
    } else if (!b.enabled_ && b.enabledCalled_) {
        b.enabledCalled_ = false;
        b.onDisable();
    }
}

// unloadScene() destroys whole trees from their roots, so the mark goes to the entire tree that
// holds the object. Marking the object alone would let it go down with its root.
void World::keepAcrossLoads(SceneObject& object) {
    SceneObject* root = &object;
    while (root->parent_) root = root->parent_;
    auto mark = [](auto& self, SceneObject& o) -> void {
        o.keptAcrossLoads_ = true;
        o.sceneIndex_ = -1;
        for (SceneObject* c : o.children_) self(self, *c);
    };
    mark(mark, *root);
}

void World::step(float deltaTime) {
    // Time.
    time_.deltaTime = deltaTime * time_.timeScale;
    // The clock runs on scaled time: with timeScale 0.5, a step of 0.02 s moves it by 0.01 s. The
    // frame count goes up by one whatever the scale.
    time_.time += time_.deltaTime;
    ++time_.frameCount;
    audio_->step(time_.deltaTime);
    // Input and taps.
    input_->beginFrame();
    ui_->dispatch(*input_);
    dispatchPointers();
    // Physics.
    physics_->step(time_.deltaTime);
    // Starts, then updates.
    runStarts();
    runUpdates();
    // Tweens, then routines: a routine that waits as long as the tween it
    // started finds the tween at its goal when it resumes.
    tweens_->step(time_.time);
    routines_.step(time_.time, time_.frameCount);
    // Background loads.
    scenes_->step();
    // Destruction.
    flushDestroyed();
}

// Repeats until the queue stays empty, so a behaviour created inside a start() gets its own start
// in the same frame, before updates. An entry that is inactive or disabled by now is dropped;
// started_ is still false, so its next onEnable queues it again.
void World::runStarts() {
    while (!toStart_.empty()) {
        std::vector<Ref<Behaviour>> batch = std::move(toStart_);
        toStart_.clear();
        for (const Ref<Behaviour>& ref : batch) {
            Behaviour* b = ref.get();
            if (b && !b->started_ && b->isActiveAndEnabled()) {
                b->started_ = true;
                b->start();
            }
        }
    }
}

void World::runUpdates() {
    // The count is fixed first, so behaviours attached during an update wait for the next frame.
    // Walking by index keeps working when such an addition makes the vector grow.
    const std::size_t n = behaviours_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (b && b->started_ && b->isActiveAndEnabled() && !b->destroyPending()) b->update();
    }
}

// Turns the frame's pointer changes into tap and drag calls. A press that hits a collider leaves a
// record in pointers_, which lasts until that pointer is lifted, cancelled or caught in a pinch. A
// pointer without a record gets no further calls.
void World::dispatchPointers() {
    Camera* camera = rendering_->mainCamera();
    auto hitAt = [&](Vec2 point) -> std::optional<RaycastHit> {
        if (!camera) return std::nullopt;
        return physics_->raycast(camera->screenPointToRay(point));
    };
    auto find = [&](int pointer) {
        return std::find_if(pointers_.begin(), pointers_.end(), [&](const PointerStart& p) { return p.pointerId == pointer; });
    };
    // Drag calls go to the object the pointer went down on, even once its
    // collider is off or the pointer has left it.
    auto tellDrag = [&](const PointerStart& p, Vec2 point, auto call) {
        SceneObject* o = p.object.get();
        if (!o) return;
        Drag d{p.pointerId, p.screenStart, point, point - p.screenLast, p.worldStart, p.worldStart};
        // The pointer is projected at the depth where the press hit, so the object can follow it
        // without moving nearer or farther. With no main camera, worldPosition stays at
        // worldStart.
        if (Camera* now = rendering_->mainCamera())
            d.worldPosition = now->screenToWorldPoint({point.x, point.y, now->worldToScreenPoint(p.worldStart).z});
        forEachLiveBehaviour(*o, [&](Behaviour& b) { call(b, d); });
    };
    auto down = [&](int pointer, Vec2 point) {
        // A repeated press of the same pointer replaces its record, even if the new press then
        // hits nothing.
        if (auto it = find(pointer); it != pointers_.end()) pointers_.erase(it);
        if (ui_->blocksColliders(point)) return;
        auto hit = hitAt(point);
        if (!hit) return;
        Collider& c = *hit->collider;
        pointers_.push_back({pointer, c.id(), Ref<SceneObject>(&c.object()), point, point, hit->point});
        forEachLiveBehaviour(c.object(), [](Behaviour& b) { b.onTapDown(); });
    };
    auto moved = [&](int pointer, Vec2 point) {
        auto it = find(pointer);
        // An unchanged position is ignored, so a pointer held still never begins a drag. The first
        // real movement calls onDragStart, later ones onDrag.
        if (it == pointers_.end() || point == it->screenLast) return;
        const bool first = !it->dragging;
        it->dragging = true;
        PointerStart p = *it;  // a call may press or lift pointers
        // The copy p still holds the previous position, from which tellDrag() takes the step: from
        // (100, 50) to (104, 50) it reports (4, 0).
        it->screenLast = point;
        tellDrag(p, point, [first](Behaviour& b, const Drag& d) { first ? b.onDragStart(d) : b.onDrag(d); });
    };
    auto up = [&](int pointer, Vec2 point, bool released) {
        if (released) moved(pointer, point);  // the last stretch, however short the drag
        // Looked up only now, because the drag calls made by moved() may have changed pointers_.
        auto it = find(pointer);
        if (it == pointers_.end()) return;
        const PointerStart p = *it;
        // Taken out before the calls below, since they may change pointers_ and leave the iterator
        // invalid.
        pointers_.erase(it);
        if (p.dragging)
            tellDrag(p, point, [released](Behaviour& b, Drag d) {
                d.released = released;
                b.onDragEnd(d);
            });
        if (!released) return;
        // The release must hit the same collider as the press. A drag that ends back over it
        // therefore also counts as a tap, while a cancelled pointer has already returned above.
        auto hit = hitAt(point);
        if (hit && hit->collider->id() == p.collider)
            forEachLiveBehaviour(hit->collider->object(), [](Behaviour& b) { b.onTapReleased(); });
    };
    // A tap or drag is one finger's: once a second finger is down (a pinch),
    // no finger reaches colliders until they are all lifted. The mouse is no
    // finger of a pinch.
    const bool severalFingers = input_->touchCount() > 1;
    // In a pinch, finger changes reach up() as not released. A finger that was dragging gets
    // onDragEnd with released false and no tap, and with its record gone it must be pressed anew
    // to reach colliders again.
    for (const PointerChange& c : pointerChanges(*input_)) {
        const bool pinch = severalFingers && c.pointer != kMousePointer;
        if (c.phase == TouchPhase::Began && !pinch) down(c.pointer, c.position);
        else if (c.phase == TouchPhase::Ended) up(c.pointer, c.position, !pinch);
        else if (c.phase == TouchPhase::Canceled || pinch) up(c.pointer, c.position, false);
        else if (c.phase == TouchPhase::Moved) moved(c.pointer, c.position);
    }
}

void World::markDestroyPending(SceneObject& o) {
    o.destroyPending_ = true;
    for (SceneObject* c : o.children_) markDestroyPending(*c);
}

// The whole subtree is marked, but only its top is queued, because destroyNow() takes the children
// along. A child queued earlier on its own is no trouble: by whichever way it goes first, the
// other reference resolves to null.
void World::destroy(SceneObject& object) {
    if (object.destroyPending()) return;
    markDestroyPending(object);
    destroyObjects_.push_back(Ref<SceneObject>(&object));
}

void World::destroy(Component& component) {
    if (component.destroyPending()) return;
    component.destroyPending_ = true;
    destroyComponents_.push_back(Ref<Component>(&component));
}

void World::flushDestroyed() {
    if (destroyObjects_.empty() && destroyComponents_.empty()) return;
    // onDestroy may ask for more destruction: keep going until nothing is left.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        // Each list is moved out before it is walked, so requests made by onDestroy land in a
        // fresh list for the next round.
        auto components = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (const Ref<Component>& ref : components)
            if (Component* c = ref.get()) destroyComponentNow(*c);
        auto objects = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (const Ref<SceneObject>& ref : objects)
            if (SceneObject* o = ref.get()) destroyNow(*o);
    }
    compact();
}

// The order matters: onDisable comes before onDestroy, and the component keeps its id and owner
// through detached(). onDestroy goes only to a behaviour whose setUp ran. The component leaves its
// object at the very end, so c must not be used after that.
void World::destroyComponentNow(Component& c) {
    SceneObject& o = c.object();
    if (o.activeInHierarchy_) deactivateComponent(c);
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        if (b->setUpDone_) b->onDestroy();
        routines_.stopOwnedBy(b->id());
        // Its slot is emptied now and swept by compact(), so updates in progress keep their places.
        std::replace(behaviours_.begin(), behaviours_.end(), b, static_cast<Behaviour*>(nullptr));
    }
    tweens_->killAll(c.id());
    c.detached();
    unregisterEntity(c);
    auto it = std::find_if(o.components_.begin(), o.components_.end(),
                           [&](const auto& p) { return p.get() == &c; });
    if (it != o.components_.end()) o.components_.erase(it);
}

void World::destroyNow(SceneObject& o) {
    if (o.activeInHierarchy_) {
        // Marked first, so that an onDisable cannot switch the object on again:
        // refreshActivation() refuses anything with destruction pending.
        o.destroyPending_ = true;
        deactivate(o);
    }
    // A copy is needed, because each child removes itself from o.children_ as it goes.
    std::vector<SceneObject*> children = o.children_;
    for (SceneObject* child : children) destroyNow(*child);
    while (!o.components_.empty()) destroyComponentNow(*o.components_.back());
    if (o.parent_) std::erase(o.parent_->children_, &o);
    tweens_->killAll(o.id());
    if (o.dormant_) std::erase(dormant_, &o);
    unregisterEntity(o);
    // The entry is emptied rather than erased, so the worldIndex_ of other objects stays right
    // until compact().
    objects_[o.worldIndex_].reset();
}

void World::unloadScene(int sceneIndex) {
    // Objects the departing behaviours create as they go belong to that scene
    // too: sweep again until none is left (a few passes at most in practice).
    unloadingScene_ = sceneIndex;
    // A batch dropped before it woke (a check-only build) leaves the waiting
    // list in one sweep; object by object it would take time squared.
    std::erase_if(dormant_, [&](SceneObject* o) {
        if (o->sceneIndex_ != sceneIndex || o->keptAcrossLoads_) return false;
        // With the mark cleared, destroyNow() does not search dormant_ for this object again.
        o->dormant_ = false;
        return true;
    });
    // Normally a pass that finds nothing ends the loop. The limit is for behaviours that create a
    // new object in every onDestroy, which would otherwise keep it going forever.
    constexpr int kMaxPasses = 8;
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        bool destroyed = false;
        for (SceneObject* root : roots())
            if (root->sceneIndex_ == sceneIndex && !root->keptAcrossLoads_) {
                destroyNow(*root);
                destroyed = true;
            }
        if (!destroyed) break;
    }
    unloadingScene_ = kNoScene;
    compact();
}

// Closes the gaps left by destruction. In [A, null, C], C moves from place 2 to place 1 and is
// renumbered, since destroyNow() uses worldIndex_ to empty the right entry.
void World::compact() {
    std::erase(objects_, nullptr);
    for (std::size_t i = 0; i < objects_.size(); ++i) objects_[i]->worldIndex_ = i;
    std::erase(behaviours_, nullptr);
}

std::vector<SceneObject*> World::roots() const {
    std::vector<SceneObject*> out;
    for (const auto& o : objects_)
        if (o && !o->parent_) out.push_back(o.get());
    return out;
}

// Returns the first match in the order of objects_, whether or not that object is active.
SceneObject* World::findByName(std::string_view name) const {
    for (const auto& o : objects_)
        if (o && o->name() == name) return o.get();
    return nullptr;
}

SceneObject* World::findByPath(std::string_view path) const {
    // "/Level/Door/Knob" is split into the root name "Level" and the rest "Door/Knob", which is
    // left to the root's find(). Only the first root of that name is searched, even if another one
    // holds the path.
    if (path.starts_with('/')) path.remove_prefix(1);
    std::size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (SceneObject* root : roots())
        if (root->name() == first)
            return slash == std::string_view::npos ? root : root->find(path.substr(slash + 1));
    return nullptr;
}

std::vector<SceneObject*> World::findAllByTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    for (const auto& o : objects_)
        if (o && o->tag() == tag) out.push_back(o.get());
    return out;
}

}  // namespace eng
