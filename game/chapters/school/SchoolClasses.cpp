/*
 * Lists this chapter's component classes for the engine's registry in a single function.
 * addComponent takes each class as a template argument, so its header has to be included above. A
 * new component that scenes should name needs both its include and its line in
 * registerSchoolClasses.
 */
#include "engine/ClassRegistry.h"
#include "game/chapters/school/ColorLock.h"
#include "game/chapters/school/CupboardGame.h"
#include "game/chapters/school/CupboardHide.h"
#include "game/chapters/school/LibraryLight.h"
#include "game/chapters/school/LightJoin.h"
#include "game/chapters/school/LightPattern.h"
#include "game/chapters/school/LoadBookCount.h"
#include "game/chapters/school/LockerObjects.h"
#include "game/chapters/school/MorseCode.h"
#include "game/chapters/school/OpenColorLock.h"
#include "game/chapters/school/PencilArrow.h"
#include "game/chapters/school/PencilRotate.h"
#include "game/chapters/school/SchoolResetStatic.h"
#include "game/chapters/school/ShovelShake.h"
#include "game/chapters/school/SpotLightChange.h"
#include "game/chapters/school/SpotLightClick.h"

namespace game {

// The School chapter's classes scene files may name.
void registerSchoolClasses(eng::ClassRegistry& registry) {
    // The locker wall needs both of these: CupboardGame calls ObjectsShow on the LockerObjects
    // instance when the order is complete.
    registry.addComponent<CupboardGame>();
    registry.addComponent<LockerObjects>();
    registry.addComponent<CupboardHide>();
    registry.addComponent<SpotLightChange>();
    registry.addComponent<SpotLightClick>();
    registry.addComponent<MorseCode>();
    registry.addComponent<ColorLock>();
    registry.addComponent<OpenColorLock>();
    registry.addComponent<LightPattern>();
    registry.addComponent<SchoolResetStatic>();
    registry.addComponent<LoadBookCount>();
    registry.addComponent<LightJoin>();
    // These two work together: PencilArrow sets pencilPart and PencilRotate turns the pencil it
    // selects.
    registry.addComponent<PencilArrow>();
    registry.addComponent<PencilRotate>();
    registry.addComponent<LibraryLight>();
    registry.addComponent<ShovelShake>();
}

}  // namespace game
