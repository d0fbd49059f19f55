#pragma once
// The small steps the chapters' puzzle behaviours take: an object shown or
// hidden, turned or moved, a collider switched, a slot of a puzzle's
// class-wide array written. A field left unset in the scene, or a slot out of
// range, is logged with the object's path and skipped.
#include <array>
#include <string>
#include <string_view>

#include "engine/Collider.h"
#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace game::steps {

void show(const eng::Ref<eng::SceneObject>& ref, const eng::Component& owner, std::string_view field, bool active);
void turn(const eng::Ref<eng::SceneObject>& ref, const eng::Component& owner, std::string_view field,
          eng::Vec3 localAngles, float seconds);

void move(const eng::Ref<eng::SceneObject>& ref, const eng::Component& owner, std::string_view field,
          eng::Vec3 localPosition, float seconds);
// The collider of the object a field names; an object without one is logged too.
void setCollider(const eng::Ref<eng::SceneObject>& ref, const eng::Component& owner, std::string_view field,
                 bool enabled);
void setCollider(const eng::Ref<eng::Collider>& ref, const eng::Component& owner, std::string_view field,
                 bool enabled);

// The object's own collider, if it has one: a prop that plays a sequence takes
// no second tap until it ends.
void setOwnCollider(eng::SceneObject& object, bool enabled);

// Writes value into slot `place` of a puzzle's class-wide array, whose slots
// run from 1. A place outside them is logged with the object's path and what
// the piece still does, and nothing is written.
template <std::size_t N>
bool writeSlot(std::array<int, N>& slots, int place, int value, const eng::Component& owner, std::string_view className,
               std::string_view field, std::string_view consequence) {
    if (place >= 1 && place < static_cast<int>(N)) {
        slots[static_cast<std::size_t>(place)] = value;
        return true;
    }
    eng::log::error(std::string(className) + " on '" + owner.object().path() + "' has " + std::string(field) + " " +
                    std::to_string(place) + ", not 1 to " + std::to_string(N - 1) + "; " + std::string(consequence));
    return false;
}

}  // namespace game::steps
