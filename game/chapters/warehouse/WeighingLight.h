#pragma once
// The weighing room's light switch: off, the four marks that only show in
// the dark come out; on again, they go.
#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Light.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace game {

class WeighingLight : public eng::Behaviour {
public:
    eng::Ref<eng::Light> pointLight;  // the room light; its object is shown or hidden
    eng::Ref<eng::SceneObject> object1, object2, object3, object4;  // the marks
    int i = 0;  // 0 while the light is on, 1 while it is off
    EQ_FIELDS(WeighingLight, pointLight, object1, object2, object3, object4, i)

    void onTapDown() override;
};

}  // namespace game
