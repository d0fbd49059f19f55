#pragma once
// The locker wall's reward: once the lockers are opened in order, the wall
// takes no more taps, the key inside can be taken and a clue paper slides out
// onto the bench. The paper's slide is a scene routine, so it finishes even if
// the player walks out; the saved flag keeps the wall shut on a return.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/ClassValues.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/RegisteredInstance.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/SceneRules.h"

namespace game {

class LockerObjects : public eng::Behaviour {
public:
    static inline eng::RegisteredInstance<LockerObjects> lockerObjectInstance{"LockerObjects",
                                                                              "More than one instance found!"};
    static constexpr int kLockers = 48;

    static inline int done = 0;  // 1 once the lockers were opened in order; saved
    EQ_CLASS_VALUES(LockerObjects, done)

    eng::Ref<eng::SceneObject> keyFocus;  // the key's close-look target, shown when solved
    eng::Ref<eng::SceneObject> key;       // the key item, takeable when solved
    eng::Ref<eng::SceneObject> clue, clueDublicate, clueFocus;  // the sliding paper, its resting copy, its close look
    eng::Ref<eng::SceneObject> cup1, cup2, cup3;  // further objects that take no tap once solved
    std::vector<eng::Ref<eng::SceneObject>> cupObjects;  // slots 1..48: the lockers; slot 0 unused
    EQ_FIELDS(LockerObjects, keyFocus, key, clue, clueDublicate, clueFocus, cup1, cup2, cup3, cupObjects)
    static void describeRules(eng::Rules<LockerObjects>& rules);

    void setUp() override;
    void start() override;

    void ObjectsShow();
    void DisableCollider();

private:
    eng::Routine SlideClue();
};

}  // namespace game
