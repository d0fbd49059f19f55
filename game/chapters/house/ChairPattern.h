#pragma once
// One of the six dining chairs. A tap pulls it out or pushes it back in; the
// six chairs standing in, out, in, out, out, in open the kitchen door.
#include <array>

#include "engine/Behaviour.h"
#include "engine/ClassValues.h"
#include "engine/Fields.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace game {

class ChairPattern : public eng::Behaviour {
public:
    // Where chair n stands (1 in, 2 out), at n; slot 0 is never read.
    static inline std::array<int, 7> chairPos{0, 1, 1, 1, 1, 1, 1};
    static inline int done = 0;  // 1 once the kitchen door is open
    EQ_CLASS_VALUES(ChairPattern, chairPos, done)

    eng::Vec3 position1, position2;  // the chair's local positions: in, out
    int chairNo = 0;                 // which chair, 1 to 6
    int i = 1;                       // where it stands now
    eng::Ref<eng::SceneObject> Door;                // the kitchen door
    eng::Ref<eng::SceneObject> DoorColliderObject;  // the walk-through, shown when open
    eng::Ref<eng::SceneObject> DoorKitchenUi;       // the locked prompt, hidden when open
    EQ_FIELDS(ChairPattern, position1, position2, chairNo, i, Door, DoorColliderObject, DoorKitchenUi)

    void start() override;
    void onTapReleased() override;

private:
    void OpenKitchenDoor();
};

}  // namespace game
