#include "game/chapters/hospital/MRIBedMove.h"

#include "engine/Tween.h"
#include "game/chapters/house/HouseSteps.h"

namespace game {

void MRIBedMove::onTapDown() {
    playSound("Bag Scan");
    eng::tween::localMoveAxis(object(), 1, kOutY, kSlideTime);
    house::setOwnCollider(object(), false);
}

}  // namespace game
