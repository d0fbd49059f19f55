#pragma once
// The screen wall's silencer: a tap stops the static "Noise".
#include "engine/Behaviour.h"
#include "engine/Fields.h"

namespace game {

class DisableClip : public eng::Behaviour {
public:
    EQ_FIELDS(DisableClip)

    void onTapDown() override;
};

}  // namespace game
