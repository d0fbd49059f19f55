#pragma once
#include <array>
#include <string_view>

#include "engine/Math.h"

namespace game {

// The engine's vector as three named floats. No record member is a vector today;
// the formatter carries it beside the quaternion surrogate so one can be added.
class Vector3SerializationSurrogate {
public:
    static constexpr std::array<std::string_view, 3> kMemberNames{"x", "y", "z"};

    std::array<float, 3> getObjectData(const eng::Vec3& v) const { return {v.x, v.y, v.z}; }
    eng::Vec3 setObjectData(const std::array<float, 3>& members) const {
        return {members[0], members[1], members[2]};
    }
};

}  // namespace game
