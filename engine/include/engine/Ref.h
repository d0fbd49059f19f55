#pragma once
// Handles to scene objects and their components that know when their target is gone.
//
// Every object and component gets a slot in the world's table and a serial
// number that is never reused in the run. A Ref keeps both; it resolves to its
// target only while the slot still holds that serial, so a reference to a
// destroyed object reads as empty instead of dangling.
#include <cstdint>
#include <type_traits>

namespace eng {

class World;

struct EntityId {
    std::uint32_t index = 0;
    std::uint32_t serial = 0;  // 0 means "no entity"
    friend bool operator==(EntityId, EntityId) = default;
};

// Base of everything a Ref can name: scene objects and components.
class Entity {
public:
    Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity() = default;

    EntityId id() const { return id_; }
    // True from the moment destruction is requested until the entity is freed
    // at the end of the frame.
    bool destroyPending() const { return destroyPending_; }

private:
    friend class World;
    EntityId id_;
    bool destroyPending_ = false;
};

// Looks an id up in the current world; null when the target is gone.
Entity* resolveEntity(EntityId id);

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : id_(target ? static_cast<const Entity*>(target)->id() : EntityId{}) {}
    template <typename U>
        requires std::is_base_of_v<T, U>
    Ref(const Ref<U>& other) : id_(other.id()) {}

    T* get() const { return static_cast<T*>(resolveEntity(id_)); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    EntityId id() const { return id_; }
    void reset() { id_ = {}; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.id_ == b.id_; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }

private:
    EntityId id_;
};

}  // namespace eng
