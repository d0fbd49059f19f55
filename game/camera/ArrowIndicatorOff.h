#pragma once
#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Ref.h"

namespace game {

// A tap target that shows (on = 1) or hides (on = 0) a hint arrow.
class ArrowIndicatorOff : public eng::Behaviour {
public:
    eng::Ref<eng::SceneObject> arrow;
    int on = 1;
    EQ_FIELDS(ArrowIndicatorOff, arrow, on)

    void onTapDown() override;
};

}  // namespace game
