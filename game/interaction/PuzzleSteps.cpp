/*
 * Applies one small change to an object or collider that a scene field refers to. The functions
 * that take a reference pass it through required() with the owner and the field's name, and do
 * nothing when that yields null.
 */
#include "game/interaction/PuzzleSteps.h"

#include "engine/Collider.h"
#include "engine/Tween.h"
#include "game/camera/Required.h"

namespace game::steps {

void show(const eng::Ref<eng::SceneObject>& ref, const eng::Component& owner, std::string_view field, bool active) {
    if (eng::SceneObject* target = required(ref, owner, field)) target->setActive(active);
}

void turn(const eng::Ref<eng::SceneObject>& ref, const eng::Component& owner, std::string_view field,
          eng::Vec3 localAngles, float seconds) {
    // Local angles are measured against the parent, so the same values face another way in the
    // world under a turned parent.
    if (eng::SceneObject* target = required(ref, owner, field)) eng::tween::localRotate(*target, localAngles, seconds);
}

void move(const eng::Ref<eng::SceneObject>& ref, const eng::Component& owner, std::string_view field,
          eng::Vec3 localPosition, float seconds) {
    if (eng::SceneObject* target = required(ref, owner, field)) eng::tween::localMove(*target, localPosition, seconds);
}

void setCollider(const eng::Ref<eng::SceneObject>& ref, const eng::Component& owner, std::string_view field,
                 bool enabled) {
    eng::SceneObject* target = required(ref, owner, field);
    // An unset field ends here; a set one whose object lacks a collider gets its own message
    // below, naming both owner and target.
    if (!target) return;
    if (auto* collider = target->get<eng::Collider>()) collider->enabled = enabled;
    else
        eng::log::error(owner.object().path() + ": " + std::string(field) + " '" + target->path() +
                        "' has no collider to switch");
}

void setCollider(const eng::Ref<eng::Collider>& ref, const eng::Component& owner, std::string_view field,
                 bool enabled) {
    if (eng::Collider* collider = required(ref, owner, field)) collider->enabled = enabled;
}

void setOwnCollider(eng::SceneObject& object, bool enabled) {
    // An object without a collider is passed over silently, unlike in the overload that looks one
    // up through a field.
    if (auto* collider = object.get<eng::Collider>()) collider->enabled = enabled;
}

}  // namespace game::steps
