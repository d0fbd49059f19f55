#include "game/chapters/hospital/DentalFile.h"

#include "game/chapters/house/HouseSteps.h"

namespace game {

void DentalFile::onTapDown() {
    playSound("Light Button");
    if (i != 0 && i != 1) return;
    house::show(object1, *this, "DentalFile.object1", i == 1);
    i = 1 - i;
}

}  // namespace game
