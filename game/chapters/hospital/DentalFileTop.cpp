#include "game/chapters/hospital/DentalFileTop.h"

#include "engine/Tween.h"
#include "game/chapters/house/HouseSteps.h"

namespace game {

void DentalFileTop::onTapDown() {
    eng::tween::localRotate(object(), {170, 0, 0}, 1);
    house::setOwnCollider(object(), false);
}

}  // namespace game
