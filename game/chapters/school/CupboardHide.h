#pragma once
// One of a group of up to seven cupboards that can be looked at closely. While
// one is looked at, the others of its group hide so they do not block the view
// or the taps; back in the room view, all show again.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/SceneRules.h"

namespace game {

class CupboardHide : public eng::Behaviour {
public:
    static constexpr int kGroup = 7;

    std::vector<eng::Ref<eng::SceneObject>> cupboards;  // slots 1..7: the group; slot 0 unused
    int cupboardNumber = 0;                              // this cupboard's slot
    int i = 0;                                           // loop counter
    EQ_FIELDS(CupboardHide, cupboards, cupboardNumber, i)
    static void describeRules(eng::Rules<CupboardHide>& rules);

    void update() override;
    void onTapReleased() override;

private:
    eng::Routine HideOthers();
};

}  // namespace game
