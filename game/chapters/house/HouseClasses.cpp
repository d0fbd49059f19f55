/*
 * Adds the House chapter's ten component classes to the registry it is given. A new component that
 * scene files should name needs its header included above and its own line in the function.
 */
#include "engine/ClassRegistry.h"
#include "game/chapters/house/BedroomLight.h"
#include "game/chapters/house/CassetteChange.h"
#include "game/chapters/house/ChairPattern.h"
#include "game/chapters/house/ChangePicture.h"
#include "game/chapters/house/GuitarCheck.h"
#include "game/chapters/house/HouseResetStatic.h"
#include "game/chapters/house/KnobCheck.h"
#include "game/chapters/house/RadioStart.h"
#include "game/chapters/house/SideTable.h"
#include "game/chapters/house/TVPin.h"

namespace game {

// The House chapter's classes scene files may name.
void registerHouseClasses(eng::ClassRegistry& registry) {
    registry.addComponent<GuitarCheck>();
    registry.addComponent<ChairPattern>();
    registry.addComponent<KnobCheck>();
    registry.addComponent<TVPin>();
    registry.addComponent<RadioStart>();
    registry.addComponent<SideTable>();
    registry.addComponent<BedroomLight>();
    registry.addComponent<ChangePicture>();
    // This class derives from DropAnimation but is registered under its own type; the base class
    // is not registered here.
    registry.addComponent<CassetteChange>();
    registry.addComponent<HouseResetStatic>();
}

}  // namespace game
