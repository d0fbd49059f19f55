#pragma once
// The surgery lamp's switch: switching the lamp off shows what glows in the
// dark; switching it on hides it again. The lamp starts on.
#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace game {

class SurgeryLight : public eng::Behaviour {
public:
    eng::Ref<eng::SceneObject> pointLight;                              // the lamp
    eng::Ref<eng::SceneObject> objectsCollection1, objectsCollection2;  // shown while it is off
    EQ_FIELDS(SurgeryLight, pointLight, objectsCollection1, objectsCollection2)

    void onTapDown() override;

private:
    int on = 1;
};

}  // namespace game
