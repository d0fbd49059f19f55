#include "game/chapters/house/ChangePicture.h"

#include "game/chapters/house/HouseSteps.h"

namespace game {

void ChangePicture::onTapDown() {
    playSound("Light Button");
    if (i != 1 && i != 2) return;
    const bool second = i == 1;
    house::show(picture1, *this, "ChangePicture.picture1", !second);
    house::show(picture2, *this, "ChangePicture.picture2", second);
    i = second ? 2 : 1;
}

}  // namespace game
