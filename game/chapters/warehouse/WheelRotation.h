#pragma once
// The arrow wheel in the machines room. It takes taps only in its close-up (it
// sits inside its housing, the focus object). A tap starts a spin of nine
// stops, 45 degrees apart and 3 s each; a tap during a stop drops the next of
// the four arrows there. The arrows left at stops 1, 3, 4, 6 are one answer,
// at 2, 5, 7, 8 (or 0, 2, 5, 7) the other; found one after the other, they
// swing the wall panel open and free the key behind it.
//
// The spin sets the wheel's whole local rotation, so the wheel's own rotation
// is its turn alone: its mounting turn belongs on its parent.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"

namespace game {

class WheelRotation : public eng::Behaviour {
public:
    static constexpr int kStops = 9;         // 0 to -360 degrees
    static constexpr int kStopAngle = -45;
    static constexpr float kDwell = 3;       // seconds at each stop
    static constexpr std::size_t kSlots = 5;  // arrow and arrowPos: slot 0, then the four arrows

    eng::Ref<eng::SceneObject> wallPanel;           // swings open when solved; its collider comes on
    eng::Ref<eng::SceneObject> key;                 // behind the panel; its collider comes on
    eng::Ref<eng::SceneObject> wheel, wheelSupport;  // their colliders go off when solved
    eng::Vec3 wheelRot{};                           // the wheel's local angles at set-up
    int x = 0;                                      // the current turn about local y, 0 to -360
    int started = 0;                                // 1 while a spin runs
    int clicked = 1;                                // the next arrow to drop, 1 to 4 (5: all dropped)
    int buttonClicked = 0;                          // 1 when a tap waits to drop an arrow
    int solveCount = 0;                             // answers found so far
    int solveNumber = 0;                            // the answer found last: 0 none, 1 or 2
    int position = 0;                               // the stop index, 0 to 8
    int arrayindex = 0;                             // 1 once all four arrows of a spin have dropped
    eng::Vec3 arrowPosition{0.007f, 2.2699995f, 2400.864f};  // the arrows' rest place, world
    eng::Vec3 arrowRotation{180, 90, 0};                     // their rest angles, world
    std::vector<eng::Ref<eng::SceneObject>> arrow;  // 1..4 the arrows; 0 one more part the wheel carries
    std::vector<int> arrowPos = std::vector<int>(kSlots, 0);  // at n: the stop arrow n last dropped at
    int done = 0;                                     // 1 once solved
    EQ_FIELDS(WheelRotation, wallPanel, key, wheel, wheelSupport, wheelRot, x, started, clicked, buttonClicked,
              solveCount, solveNumber, position, arrayindex, arrowPosition, arrowRotation, arrow, arrowPos, done)

    void onEnable() override;
    void update() override;
    void onTapDown() override;

private:
    eng::Routine SetUpWheel();
    eng::SceneObject* arrowAt(std::size_t n) const { return n < arrow.size() ? arrow[n].get() : nullptr; }
    eng::Routine Spin();
    void resetArrows();
    void dropArrow();
    void testAnswers();
    void open();
};

}  // namespace game
