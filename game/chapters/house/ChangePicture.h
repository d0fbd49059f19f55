#pragma once
// A frame that holds two pictures; each tap shows the other one.
#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace game {

class ChangePicture : public eng::Behaviour {
public:
    eng::Ref<eng::SceneObject> picture1, picture2;
    int i = 1;  // which picture shows
    EQ_FIELDS(ChangePicture, picture1, picture2, i)

    void onTapDown() override;
};

}  // namespace game
