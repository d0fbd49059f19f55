#pragma once
// The start button of one of the six memory panels. A tap plays the panel's
// sequence of six pads, each going dark for a second and glowing again; the
// panel is complete when the last six pads tapped on it are that sequence.
// Completing all six panels opens the time portal's door.
#include <array>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/ClassValues.h"
#include "engine/Fields.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/SceneRules.h"

namespace game {

class CloneClickStart : public eng::Behaviour {
public:
    static inline std::array<int, 7> Base{};  // slot n is 1 once panel n is complete
    EQ_CLASS_VALUES(CloneClickStart, Base)

    static constexpr int kPanels = 6;
    static constexpr int kSteps = 6;  // pads in a sequence
    static constexpr int kPads = 9;
    // The pads' resting glow, green; a pad being shown goes dark and back to it.
    static constexpr eng::Color kGlow{43 * 0.005f, 255 * 0.005f, 0, 0.005f};

    int BaseNumber = 0;                 // which panel this is, 1..6
    std::vector<int> GlowNumber;        // slots 1..6: the pads of the sequence, in order
    std::vector<eng::Ref<eng::SceneObject>> Number;  // slots 1..9: the panel's pads
    eng::Ref<eng::SceneObject> timePortalDoor;          // swings open when all six are complete
    eng::Ref<eng::SceneObject> timePortalDoorCollider;  // its walk-through tap target, shown then
    eng::Ref<eng::SceneObject> timePortalDoorUi;        // its locked prompt, hidden then
    EQ_FIELDS(CloneClickStart, BaseNumber, GlowNumber, Number, timePortalDoor, timePortalDoorCollider,
              timePortalDoorUi)
    static void describeRules(eng::Rules<CloneClickStart>& rules);

    // Set by code.
    int currentNumber = 0;   // the pad tapped last
    int completeEnable = 0;  // 1 once the panel is complete
    int i = 0, x = 0;        // the step being shown and its pad

    void onEnable() override;
    void onTapDown() override;

    // Records currentNumber and tests the last six taps against the sequence.
    void CheckSequence();

private:
    eng::Routine ShowSequence();
    void setPadColliders(bool enabled);
    void Complete();
    void OpenTimePortal();

    // The last taps, oldest first: a window as long as the sequence, so any
    // six taps in a row can complete it however many came before.
    std::array<int, kSteps> H{};
    int z = 0;  // taps in the window, up to kSteps
};

}  // namespace game
