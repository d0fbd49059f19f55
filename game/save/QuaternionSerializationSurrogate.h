#pragma once
#include <array>
#include <cmath>
#include <string_view>

#include "engine/Math.h"

namespace game {

// The engine's quaternion is not a record class of its own; the formatter writes
// it through this surrogate as four named floats.
class QuaternionSerializationSurrogate {
public:
    static constexpr std::array<std::string_view, 4> kMemberNames{"x", "y", "z", "w"};

    std::array<float, 4> getObjectData(const eng::Quat& q) const { return {q.x, q.y, q.z, q.w}; }
    eng::Quat setObjectData(const std::array<float, 4>& members) const {
        return {members[0], members[1], members[2], members[3]};
    }

    // The format carries any float, but a NaN or infinite member gives an object
    // a transform no ray can hit; a save holding one is treated as damaged.
    static bool isUsable(const eng::Quat& q) {
        return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
    }
};

}  // namespace game
