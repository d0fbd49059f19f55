#pragma once
// The spotlight sequence's check, switched on by the switch. While on, it
// starts a check routine every frame; each follows the sequence's timing and
// sets spot k's flag when, while spot k is lit, the last tapped object is
// "Spotk". A spot whose time ends without its flag is a miss: everything goes
// out and the switch can be tapped again. All eight: the hall light comes on
// and the Morse speaker can be played.
#include <array>

#include "engine/Behaviour.h"
#include "engine/ClassValues.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"

namespace game {

class SpotLightClick : public eng::Behaviour {
public:
    static inline int x1 = 0, x2 = 0, x3 = 0, x4 = 0, x5 = 0, x6 = 0, x7 = 0, x8 = 0;  // spot k hit in time
    EQ_CLASS_VALUES(SpotLightClick, x1, x2, x3, x4, x5, x6, x7, x8)

    eng::Ref<eng::SceneObject> lightObject;      // the hall light, shown when solved
    eng::Ref<eng::SceneObject> spotLightObject;  // the switch
    eng::Ref<eng::SceneObject> speakerCollider;  // the speaker's tap target, shown when solved
    EQ_FIELDS(SpotLightClick, lightObject, spotLightObject, speakerCollider)

    static int& flag(int k);  // x1..x8 by number
    static void clearFlags();

    void update() override;
    // Starts one check routine.
    void CheckPattern();

private:
    eng::Routine Check();
    void Fail();
    void Succeed();
};

}  // namespace game
