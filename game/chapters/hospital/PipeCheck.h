#pragma once
// The MRI room's water pipes: when every piece of the grid has its right
// orientation the flood drains away, the grid is covered and the room's
// drowned objects become tappable. A drained chapter comes back drained: the
// drain plays again (without its dialogue) whenever `done` is 1 and the room
// is still flooded, whether the flag came from this visit, from the start-time
// load or from the scene-state load 0.3 s in.
#include <array>

#include "engine/Behaviour.h"
#include "engine/ClassValues.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/RegisteredInstance.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"

namespace game {

class PipeCheck : public eng::Behaviour {
public:
    static inline eng::RegisteredInstance<PipeCheck> pipeCheckInstance{"PipeCheck", ""};

    static constexpr int kPieces = 35;
    static constexpr float kDrainTime = 12;

    // Orientation of piece n in slot n; slot 0 is never read.
    static inline std::array<int, 50> pipeArray{};
    static inline int done = 0;  // 1 once drained; saved as waterDone
    EQ_CLASS_VALUES(PipeCheck, pipeArray, done)

    eng::Ref<eng::SceneObject> water, paper;  // the flood and the paper floating on it
    // Tapped once the water is gone.
    eng::Ref<eng::SceneObject> mriMachine, bed, key, frame, pipeFront;
    eng::Ref<eng::SceneObject> blockCollider;  // covers the grid once drained
    eng::Ref<eng::SceneObject> uiNotnow;       // the flood's warning, gone once drained
    EQ_FIELDS(PipeCheck, water, paper, mriMachine, bed, key, frame, pipeFront, blockCollider, uiNotnow)

    void setUp() override;
    void start() override;
    void update() override;

    // Called by a piece after every turn.
    void check();
    // Whether the orientations in pipeArray open the way for the water, and
    // whether one piece's orientation is one its slot takes.
    static bool arranged();
    static bool accepts(int slot, int orientation);

private:
    eng::Routine Drain(bool withDialogue);
    bool drained_ = false;  // the drain has started in this scene
};

}  // namespace game
