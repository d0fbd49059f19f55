#pragma once
// The library's light switch. A tap puts the light out and shows the seven
// marks that glow in the dark, or puts it on again and hides them.
#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Light.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace game {

class LibraryLight : public eng::Behaviour {
public:
    eng::Ref<eng::Light> pointLight;  // the room light
    eng::Ref<eng::SceneObject> no1, no2, no3, no4, no5, no6, no7;  // the marks seen only in the dark
    int x = 0;  // 0 light on, 1 light off
    EQ_FIELDS(LibraryLight, pointLight, no1, no2, no3, no4, no5, no6, no7, x)

    void onTapDown() override;
};

}  // namespace game
