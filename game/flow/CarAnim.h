#pragma once
// The car that drives in and out by lifting its body along its local y.
#include "engine/RegisteredInstance.h"
#include "game/flow/CarRig.h"

namespace game {

class CarAnim : public CarRig {
public:
    static inline eng::RegisteredInstance<CarAnim> CarAnimInstance{
        "CarAnim", "More than one instance of CarAnimInstance found!"};

    float yDis1 = 0;  // the body's local y once arrived
    float yDis2 = 0;  // ... and once left
    EQ_FIELDS_EXTENDING(CarAnim, CarRig, yDis1, yDis2)

    void setUp() override {
        if (CarAnimInstance.claim(*this)) arrive();
    }

protected:
    void arrivalMove() override { moveBody(yDis1); }
    void departureMove() override { moveBody(yDis2); }

private:
    void moveBody(float y);
};

}  // namespace game
