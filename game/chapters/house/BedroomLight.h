#pragma once
// The bedroom's light switch. Released, it switches the ceiling light off and
// shows the four arrows that glow in the dark, or switches it on again and
// hides them.
#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace game {

class BedroomLight : public eng::Behaviour {
public:
    eng::Ref<eng::SceneObject> lightObject;
    eng::Ref<eng::SceneObject> arrow1, arrow2, arrow3, arrow4;
    int i = 1;  // 1 light on, 2 light off
    EQ_FIELDS(BedroomLight, lightObject, arrow1, arrow2, arrow3, arrow4, i)

    void onTapReleased() override;
};

}  // namespace game
