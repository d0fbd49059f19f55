#pragma once
// What the Office's pieces add to the shared puzzle steps: switching the
// collider of an object a field names, and the one wording of a scene index
// out of range.
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "game/camera/Required.h"
#include "game/interaction/PuzzleSteps.h"

namespace game::office {

inline void setCollider(const eng::Ref<eng::SceneObject>& ref, const eng::Component& owner, std::string_view field,
                        bool enabled) {
    if (eng::SceneObject* target = required(ref, owner, field)) steps::setOwnCollider(*target, enabled);
}

// "<Class> on '<path>' has <field> <n>, not <lo> to <hi>; <consequence>", as the shared slot writer words it.
inline void reportIndex(const eng::Component& owner, std::string_view className, std::string_view field, int value,
                        int lo, int hi, std::string_view consequence) {
    eng::log::error(std::string(className) + " on '" + owner.object().path() + "' has " + std::string(field) + " " +
                    std::to_string(value) + ", not " + std::to_string(lo) + " to " + std::to_string(hi) + "; " +
                    std::string(consequence));
}

}  // namespace game::office
