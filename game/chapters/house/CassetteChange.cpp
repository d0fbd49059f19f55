#include "game/chapters/house/CassetteChange.h"

#include "game/chapters/house/HouseSteps.h"

namespace game {

void CassetteChange::setUp() {
    if (!cassetteChangeInstance.exists()) cassetteChangeInstance.claim(*this);
}

void CassetteChange::hide() {
    house::show(original, *this, "CassetteChange.original", false);
    house::show(dublicate, *this, "CassetteChange.dublicate", true);
}

}  // namespace game
