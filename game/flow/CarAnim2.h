#pragma once
// The car that swings in and out around a pivot.
#include "engine/RegisteredInstance.h"
#include "game/flow/CarRig.h"

namespace game {

class CarAnim2 : public CarRig {
public:
    static inline eng::RegisteredInstance<CarAnim2> CarAnim2Instance{
        "CarAnim2", "More than one instance of CarAnim2Instance found!"};
    static constexpr eng::Vec3 kArrived{-89.98f, 0, 0};
    static constexpr eng::Vec3 kLeft{-89.98f, -67, 0};

    eng::Ref<eng::SceneObject> centerRotObj;  // the pivot the car swings around
    EQ_FIELDS_EXTENDING(CarAnim2, CarRig, centerRotObj)

    void setUp() override {
        if (CarAnim2Instance.claim(*this)) arrive();
    }

protected:
    void arrivalMove() override { swing(kArrived); }
    void departureMove() override { swing(kLeft); }

private:
    void swing(eng::Vec3 euler);
};

}  // namespace game
