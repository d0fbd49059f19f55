#pragma once
// The portal's one-digit year wheel: each tap turns it to the next digit,
// 9 giving way to 0, and sets the year the portal takes the player to.
#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/SceneRules.h"

namespace game {

class YearChange : public eng::Behaviour {
public:
    eng::Ref<eng::SceneObject> numberObject;  // the digit wheel
    EQ_FIELDS(YearChange, numberObject)
    static void describeRules(eng::Rules<YearChange>& rules) {
        rules.required("numberObject", &YearChange::numberObject, "set it to the digit wheel that turns");
    }

    void onTapDown() override;

private:
    int x = 1;    // the digit shown, 0..9; digit 1 stands at 0 degrees
    int y = -36;  // degrees per digit step
};

}  // namespace game
