#include "game/chapters/hospital/CupboardOpen.h"

#include "game/chapters/house/HouseSteps.h"

namespace game {

void CupboardOpen::onTapDown() {
    playSound("Cupboard Open");
    house::setOwnCollider(object(), false);
    house::turn(Left, *this, "CupboardOpen.Left", {0, 0, static_cast<float>(zL)}, kSwingTime);
    house::turn(Right, *this, "CupboardOpen.Right", {0, 0, static_cast<float>(zR)}, kSwingTime);
}

}  // namespace game
