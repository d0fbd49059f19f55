#pragma once
// Anything attached to a scene object: behaviours, colliders, renderers,
// cameras, lights, audio sources, widgets.
#include "engine/Ref.h"

namespace eng {

class SceneObject;
class Transform;
class World;

class Component : public Entity {
public:
    SceneObject& object() const { return *owner_; }
    Transform& transform() const;
    World& world() const;

protected:
    // Engine components hook these to join or leave their system's lists
    // (physics, rendering); behaviours use the life cycle in Behaviour instead.
    virtual void attached() {}
    virtual void detached() {}
    // Called when the owning object becomes active or inactive in the hierarchy.
    virtual void activated() {}
    virtual void deactivated() {}

private:
    friend class SceneObject;
    friend class World;
    SceneObject* owner_ = nullptr;
};

}  // namespace eng
