#pragma once
// The lid of the dental file box: one tap swings it open for good.
#include "engine/Behaviour.h"
#include "engine/Fields.h"

namespace game {

class DentalFileTop : public eng::Behaviour {
public:
    EQ_FIELDS(DentalFileTop)

    void onTapDown() override;
};

}  // namespace game
