#pragma once
// The options view's wall-animation pair: tapping a button chooses how the
// room walls move on a turn and reloads the menu behind the curtain.
#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace game {

class ChangeWallAnim : public eng::Behaviour {
public:
    eng::Ref<eng::SceneObject> up, down;            // the two buttons
    eng::Ref<eng::SceneObject> arrowUp, arrowDown;  // their marks
    int wallAnimation = 0;                          // this button's mode: 1 on "up", 2 on "down"
    EQ_FIELDS(ChangeWallAnim, up, down, arrowUp, arrowDown, wallAnimation)

    void setUp() override;
    void onTapReleased() override;

private:
    void show(int mode) const;
    eng::Routine ApplyAndReload();
};

}  // namespace game
