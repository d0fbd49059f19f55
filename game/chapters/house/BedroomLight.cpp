#include "game/chapters/house/BedroomLight.h"

#include "game/chapters/house/HouseSteps.h"

namespace game {

void BedroomLight::onTapReleased() {
    playSound("Light Button");
    if (i != 1 && i != 2) return;
    const bool dark = i == 1;
    house::show(lightObject, *this, "BedroomLight.lightObject", !dark);
    house::show(arrow1, *this, "BedroomLight.arrow1", dark);
    house::show(arrow2, *this, "BedroomLight.arrow2", dark);
    house::show(arrow3, *this, "BedroomLight.arrow3", dark);
    house::show(arrow4, *this, "BedroomLight.arrow4", dark);
    i = dark ? 2 : 1;
}

}  // namespace game
