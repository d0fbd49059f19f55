#pragma once
// One button of an access row of the options view (text size, left-handed
// layout, reduced motion): tapping it stores its value, which takes effect at
// once; the chosen button grows a little and shows its mark, as the quality
// buttons do.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "game/flow/AccessOptions.h"

namespace game {

class ChangeAccess : public eng::Behaviour {
public:
    AccessChoice choice = AccessChoice::TextSize;     // the row's setting; default TextSize
    int value = 0;                                    // this button's: 0 small, 1 normal, 2 large; or 0 off, 1 on
    std::vector<eng::Ref<eng::SceneObject>> buttons;  // the row's buttons, by value
    std::vector<eng::Ref<eng::SceneObject>> marks;    // their marks, by value
    EQ_FIELDS(ChangeAccess, choice, value, buttons, marks)

    void setUp() override;
    void onTapReleased() override;

private:
    void show(int chosen) const;
};

}  // namespace game
