#pragma once
// The forklift in the storage room: one tap drives its fork up and sets the
// box down, then shows what the box stood for (the weight). Taps through the
// tap handler are off meanwhile. The drive plays as a scene routine, so it
// ends even if the player's view changes.
#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"

namespace game {

class ForkliftMove : public eng::Behaviour {
public:
    static constexpr eng::Vec3 kForkUp{-2.3841858e-7f, 2.2869663f, 0.8671187f};  // the fork's local goal
    static constexpr eng::Vec3 kBoxDown{2.3841858e-7f, 1.62f, -0.497f};           // the box's local goal

    eng::Ref<eng::SceneObject> FrontPart;  // the fork
    eng::Ref<eng::SceneObject> Box;        // the box on it
    eng::Ref<eng::SceneObject> Weight;     // shown at the end
    EQ_FIELDS(ForkliftMove, FrontPart, Box, Weight)

    void onEnable() override;
    void onTapDown() override;

private:
    eng::Routine Drive();
};

}  // namespace game
