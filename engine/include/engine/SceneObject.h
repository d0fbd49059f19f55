#pragma once
// A scene object: a named, tagged node of the scene tree with a transform and
// the components attached to it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Ref.h"
#include "engine/Transform.h"

namespace eng {

class Component;
class World;

class SceneObject : public Entity {
public:
    SceneObject(World& world, std::string name);
    ~SceneObject() override;

    World& world() const { return world_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }

    // The object's own switch, and whether it and every ancestor are switched on.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    SceneObject* parent() const { return parent_; }
    const std::vector<SceneObject*>& children() const { return children_; }
    // Moves the object under a new parent (null for the scene root). With
    // keepWorldPlacement the world position and rotation stay as they were.
    void setParent(SceneObject* parent, bool keepWorldPlacement = true);
    // A descendant by relative path ("Drawer/Key"); null when there is none.
    SceneObject* find(std::string_view path) const;
    // "/Room/Drawer/Key": the object's path from the scene root.
    std::string path() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    template <typename T>
    T* get() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <typename T>
    T* getInChildren() const;
    template <typename T, typename... Args>
    T& add(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        attach(std::move(owned));
        return ref;
    }
    void attach(std::unique_ptr<Component> component);

    // Kept alive across scene loads.
    bool keptAcrossLoads() const { return keptAcrossLoads_; }
    // Which loaded scene the object belongs to (its build index), -1 when none.
    int sceneIndex() const { return sceneIndex_; }

private:
    friend class World;
    void refreshActiveInHierarchy();

    World& world_;
    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // becomes true when the world activates it
    bool keptAcrossLoads_ = false;
    bool dormant_ = false;  // created by a scene load that has not finished
    int sceneIndex_ = -1;
    std::size_t worldIndex_ = 0;
    Transform transform_{*this};
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <typename T>
T* SceneObject::getInChildren() const {
    if (T* mine = get<T>()) return mine;
    for (SceneObject* child : children_)
        if (T* t = child->getInChildren<T>()) return t;
    return nullptr;
}

}  // namespace eng
