#pragma once
// The MRI scanner's bed: one tap slides it out of the scanner for good.
#include "engine/Behaviour.h"
#include "engine/Fields.h"

namespace game {

class MRIBedMove : public eng::Behaviour {
public:
    static constexpr float kOutY = -5.8f;  // local y once out
    static constexpr float kSlideTime = 3;
    EQ_FIELDS(MRIBedMove)

    void onTapDown() override;
};

}  // namespace game
