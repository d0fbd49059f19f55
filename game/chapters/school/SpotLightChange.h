#pragma once
// The auditorium's spotlight switch. A tap starts the light sequence: spots 1
// to 8 light one after another, each for less time than the one before, and
// the check (SpotLightClick) is switched on to follow it. The switch takes no
// second tap until the sequence is missed.
#include <array>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/RegisteredInstance.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/SceneRules.h"

namespace game {

class SpotLightChange : public eng::Behaviour {
public:
    static inline eng::RegisteredInstance<SpotLightChange> spotLightChangeInstance{
        "SpotLightChange", "More than one instance of spotLightChangeInstance found!"};
    static constexpr int kSpots = 8;
    // How long spot k stays lit, at k - 1; the check routines follow the same table.
    static constexpr std::array<float, kSpots> kLitSeconds{2.0f, 1.8f, 1.6f, 1.4f, 1.2f, 1.0f, 0.8f, 0.6f};

    std::vector<eng::Ref<eng::SceneObject>> spotLight;  // slots 1..8: spot k's lit look; slot 0 unused
    eng::Ref<eng::SceneObject> spotLightClickObject;     // carries the SpotLightClick check
    EQ_FIELDS(SpotLightChange, spotLight, spotLightClickObject)
    static void describeRules(eng::Rules<SpotLightChange>& rules);

    void setUp() override;
    void onTapDown() override;

    // Clears the spot flags and puts every spot out.
    void LightOff();
    // Stops the light sequence.
    void Stopping();

private:
    eng::Routine LightSequence();
    void showSpot(int k, bool lit);
    eng::RoutineId sequence_;
};

}  // namespace game
