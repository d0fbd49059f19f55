#pragma once
// A chapter's own animation that an item drop starts: the shovel's digging
// ("Solution Shovel"), the vent's screws ("Solution Vent"), the cassette swap
// ("Solution Cassette"). The chapter's class derives from this, claims its
// registered instance below at set-up and runs its animation from
// startFromDrop(); the drop calls that instance, so item drops need none of
// the chapters' headers.
#include "engine/Behaviour.h"
#include "engine/RegisteredInstance.h"

namespace game {

class DropAnimation : public eng::Behaviour {
public:
    static inline eng::RegisteredInstance<DropAnimation> shovelShakeInstance{
        "ShovelShake", "More than one instance of shovelShakeInstance found!"};
    static inline eng::RegisteredInstance<DropAnimation> screwOpeninstance{
        "ScrewOpen", "More than one instance of screwOpeninstance found!"};
    // The cassette swap keeps its first instance without a warning.
    static inline eng::RegisteredInstance<DropAnimation> cassetteChangeInstance{"CassetteChange", ""};

    // ShovelShake.Movement, ScrewOpen.StartAnim, CassetteChange.hide.
    virtual void startFromDrop() = 0;
};

}  // namespace game
