#pragma once
// One of the four symbol dials of the small box. A tap turns it a quarter,
// through the settings 1 to 4; the dials at 2, 4, 1, 3 open the box.
#include <array>

#include "engine/Behaviour.h"
#include "engine/ClassValues.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/SceneRules.h"

namespace game {

class SymbolLock : public eng::Behaviour {
public:
    static inline std::array<int, 5> pos{0, 1, 1, 1, 1};  // setting of dial n at n; slot 0 unused
    EQ_CLASS_VALUES(SymbolLock, pos)

    static constexpr std::array<int, 5> kAnswer{0, 2, 4, 1, 3};

    eng::Ref<eng::SceneObject> clickObject;  // the dial that turns
    int digit = 0;                           // which dial, 1..4
    EQ_FIELDS(SymbolLock, clickObject, digit)
    static void describeRules(eng::Rules<SymbolLock>& rules);

    void onTapDown() override;

private:
    int x = 1;              // the dial's setting, 1..4
    int UnlockNumber = 8;   // the effect the right combination starts
};

}  // namespace game
