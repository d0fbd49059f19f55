#pragma once
// The Hallway 1 picture's answer: all ten rings upright open the meeting-room
// door. Registered as pictureRotateCheckInstance; a second one warns and is ignored.
#include <array>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/ClassValues.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/RegisteredInstance.h"
#include "engine/SceneObject.h"
#include "engine/SceneRules.h"

namespace game {

class PictureRotateCheck : public eng::Behaviour {
public:
    static inline eng::RegisteredInstance<PictureRotateCheck> pictureRotateCheckInstance{
        "PictureRotateCheck", "More than one instance of pictureRotateCheckInstance found!"};
    // Ring n's step count at n; slot 0 is never read. An untapped ring holds 0.
    static inline std::array<int, 11> roundPosition{};
    EQ_CLASS_VALUES(PictureRotateCheck, roundPosition)

    static constexpr std::size_t kRings = 10;

    eng::Ref<eng::SceneObject> arrowUp, arrowDown;  // the selection arrows, hidden when solved
    eng::Ref<eng::SceneObject> meetingRoomDoor;     // the meeting-room door leaf
    eng::Ref<eng::SceneObject> doorCollider;        // its walk-through, shown when solved
    std::vector<eng::Ref<eng::SceneObject>> roundObjects = std::vector<eng::Ref<eng::SceneObject>>(kRings);
    EQ_FIELDS(PictureRotateCheck, arrowUp, arrowDown, meetingRoomDoor, doorCollider, roundObjects)
    static void describeRules(eng::Rules<PictureRotateCheck>& rules);

    void setUp() override { pictureRotateCheckInstance.claim(*this); }

    void Checking();
};

}  // namespace game
