#pragma once
// Scene fields a behaviour cannot work without: a missing one is logged with
// the object's path and the field's name, and the step that needs it is skipped.
#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace game {

void reportUnset(const eng::Component& owner, std::string_view field);

// The field's target, or null after logging "<path>: lacks <field>; set it in the scene".
template <typename T>
T* required(const eng::Ref<T>& ref, const eng::Component& owner, std::string_view field) {
    T* target = ref.get();
    if (!target) reportUnset(owner, field);
    return target;
}

}  // namespace game
