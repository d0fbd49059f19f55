#pragma once
// One of the four arrow buttons on the lock of the Reception's ward door.
// Every press joins the lock's history; the last four presses 2, 3, 1, 4
// (right, down, up, left) turn the door's handle open.
#include "engine/Behaviour.h"
#include "engine/ClassValues.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "game/chapters/hospital/PressHistory.h"

namespace game {

class ArrowLock : public eng::Behaviour {
public:
    static inline hospital::History arrowCheck{};  // press history; slot 0 is never written
    static inline int arrowClickCount = 0;        // the slot of the newest press
    EQ_CLASS_VALUES(ArrowLock, arrowCheck, arrowClickCount)

    int value = 0;                       // this arrow's code, 1 to 4
    eng::Ref<eng::SceneObject> handle;   // carries the door's HandleOpen
    EQ_FIELDS(ArrowLock, value, handle)

    void onTapDown() override;
};

}  // namespace game
