#pragma once
#include "engine/Behaviour.h"
#include "engine/Camera.h"
#include "engine/Fields.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/RegisteredInstance.h"

namespace game {

// Flies the camera back from a close-up when a puzzle or a door sequence ends
// it, and releases the turn lock.
class SolutionChemical : public eng::Behaviour {
public:
    // The latest instance set up or enabled is the one called (takeOver), so
    // there is no duplicate warning.
    static inline eng::RegisteredInstance<SolutionChemical> solutionChemicalInstance{"SolutionChemical", ""};

    eng::Ref<eng::Camera> camToOld;  // the camera to fly back
    EQ_FIELDS(SolutionChemical, camToOld)

    eng::Vec3 oldPos, oldRot;
    float oldOrtho = 0;

    void setUp() override;
    void onEnable() override;

    void ComeBack();

private:
    // An object routine: a camera move grants no progress.
    eng::Routine ComingBack();
};

}  // namespace game
