/*
 * Implements a tree of named objects: switching them on and off, moving them between parents,
 * finding them by path and taking ownership of components. Children are held as plain pointers,
 * components are owned. Changes that can affect whether an object is active are passed on to the
 * world.
 */
#include "engine/SceneObject.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/World.h"

namespace eng {

SceneObject::SceneObject(World& world, std::string name) : world_(world), name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

void SceneObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    world_.refreshActivation(*this);
}

void SceneObject::setParent(SceneObject* parent, bool keepWorldPlacement) {
    if (parent == parent_) return;
    for (SceneObject* p = parent; p; p = p->parent_)
        if (p == this) return;  // never under its own descendant
    // Read before parent_ changes, since both values are worked out through the chain of parents.
    // Scale is not carried over.
    const Vec3 worldPos = transform_.position();
    const Quat worldRot = transform_.rotation();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
        sceneIndex_ = parent_->sceneIndex_;
        keptAcrossLoads_ = parent_->keptAcrossLoads_;
    }
    if (keepWorldPlacement) {
        transform_.setPosition(worldPos);
        transform_.setRotation(worldRot);
    }
    world_.refreshActivation(*this);
}

// The path is relative to this object, and an empty one returns the object itself. Empty parts are
// skipped, so "/Door" equals "Door"; ".." above a root gives null, and among children of the same
// name the first wins.
SceneObject* SceneObject::find(std::string_view path) const {
    const SceneObject* at = this;
    while (!path.empty() && at) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            at = at->parent_;
            continue;
        }
        const SceneObject* next = nullptr;
        for (SceneObject* c : at->children_)
            if (c->name_ == part) {
                next = c;
                break;
            }
        at = next;
    }
    return const_cast<SceneObject*>(at);
}

std::string SceneObject::path() const {
    std::string out = parent_ ? parent_->path() : std::string();
    return out + "/" + name_;
}

void SceneObject::attach(std::unique_ptr<Component> component) {
    // Taken before the move below empties the pointer.
    Component& c = *component;
    components_.push_back(std::move(component));
    world_.attached(*this, c);
}

Transform& Component::transform() const { return owner_->transform(); }
World& Component::world() const { return owner_->world(); }

}  // namespace eng
