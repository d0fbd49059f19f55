#pragma once
// The metal cover over the MRI room's pipe grid: a tap swings it open and
// shows the grid, the next swings it shut and hides it. Whether it is open is
// read from the grid at set-up, so the first tap opens a shut panel.
#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"

namespace game {

class OpenPipePanel : public eng::Behaviour {
public:
    static constexpr float kSwingTime = 2;

    eng::Ref<eng::SceneObject> pipes;      // the grid, shown while open
    eng::Ref<eng::SceneObject> pipeFocus;  // the grid's close-up target, shown once open
    EQ_FIELDS(OpenPipePanel, pipes, pipeFocus)

    void setUp() override;
    void onTapDown() override;

private:
    eng::Routine Swing();
    int i = 1;  // as the next tap reads it: 1 closes, 0 opens
};

}  // namespace game
