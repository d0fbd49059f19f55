#pragma once
// What the two car rigs share: the car arrives when its scene is set up and
// gives input to the player as it stops, and leaves when the chapter ends;
// its wheels turn while it moves.
#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace game {

class CarRig : public eng::Behaviour {
public:
    static constexpr float kStopLead = 0.5f;  // the wheels stop and input comes this long before the car stands
    static constexpr float kStartDelay = 2;   // seconds between "Car Start" and the car moving off

    eng::Ref<eng::SceneObject> backWheel, frontWheel1, frontWheel2, carBody;
    float timetomove1 = 3;      // seconds each of the car's moves takes
    float speedforwheel = 360;  // wheel spin, degrees per second
    int startWheel = 0;         // 1 arriving, 2 stopped or leaving
    int part = 1;               // 1 before the departure, 2 from its move on
    EQ_FIELDS(CarRig, backWheel, frontWheel1, frontWheel2, carBody, timetomove1, speedforwheel, startWheel, part)

    void update() override;
    // Departure, called at the chapter's end.
    void CarStart2() { startRoutine(Departure()); }

protected:
    // Called by the rig at set-up once it is registered.
    void arrive();
    virtual void arrivalMove() = 0;
    virtual void departureMove() = 0;

private:
    eng::Routine Arrival();
    eng::Routine Departure();
};

}  // namespace game
