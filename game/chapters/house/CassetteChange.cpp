#include "game/chapters/house/CassetteChange.h"

#include "game/chapters/house/HouseSteps.h"

namespace game {

void CassetteChange::setUp() {
    if (!cassetteChangeInstance.exists()) cassetteChangeInstance.claim(*this);
}

bool CassetteChange::invoke(std::string_view operation, float value) {
    if (operation == "hide") return hide(), true;
    return Behaviour::invoke(operation, value);
}

void CassetteChange::hide() {
    house::show(original, *this, "CassetteChange.original", false);
    house::show(dublicate, *this, "CassetteChange.dublicate", true);
}

}  // namespace game
