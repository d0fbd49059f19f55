#pragma once
// One numbered piece of the Private Room's puzzle cube. Every tap joins the
// cube's history; the last six taps 14, 25 (or 19), 24, 9, 4, 18 make the last
// map part tappable and put the cube's turning arrows away.
#include "engine/Behaviour.h"
#include "engine/ClassValues.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "game/chapters/hospital/PressHistory.h"

namespace game {

class Cubelets : public eng::Behaviour {
public:
    static inline hospital::History cubeletsCheck{};  // tap history; slot 0 is never written
    static inline int cubeClickCount = 0;            // the slot of the newest tap
    EQ_CLASS_VALUES(Cubelets, cubeletsCheck, cubeClickCount)

    int value = 0;                                  // the number on this piece
    eng::Ref<eng::SceneObject> centerCube, arrows;  // put away once solved
    EQ_FIELDS(Cubelets, value, centerCube, arrows)

    void onTapDown() override;
};

}  // namespace game
