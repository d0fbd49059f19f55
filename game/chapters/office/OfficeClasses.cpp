/*
 * Makes the chapter's fifteen component types known to the class registry in one call. It keeps no
 * state of its own: everything goes into the registry passed in. Scene files refer to these
 * classes by name, so the call has to come before an Office scene is read.
 */
#include "engine/ClassRegistry.h"
#include "game/chapters/office/BagDetection.h"
#include "game/chapters/office/CardSwipe.h"
#include "game/chapters/office/ClockClick.h"
#include "game/chapters/office/ClockTime.h"
#include "game/chapters/office/LiftReception.h"
#include "game/chapters/office/OfficeResetStatic.h"
#include "game/chapters/office/PictureRotate.h"
#include "game/chapters/office/PictureRotateCheck.h"
#include "game/chapters/office/PictureRotationArrow.h"
#include "game/chapters/office/ScrewOpen.h"
#include "game/chapters/office/Seg1ClueMove.h"
#include "game/chapters/office/Seg3Clue.h"
#include "game/chapters/office/SegmentClick.h"
#include "game/chapters/office/WashroomCheck.h"
#include "game/chapters/office/WashroomDoor.h"

namespace game {

// The Office chapter's classes scene files may name.
void registerOfficeClasses(eng::ClassRegistry& registry) {
    // A new component needs both its header above and a line here. ScrewOpen reaches Behaviour's
    // role through DropAnimation, yet it is added like the rest.
    registry.addComponent<ClockClick>();
    registry.addComponent<ClockTime>();
    registry.addComponent<PictureRotate>();
    registry.addComponent<PictureRotateCheck>();
    registry.addComponent<PictureRotationArrow>();
    registry.addComponent<WashroomDoor>();
    registry.addComponent<WashroomCheck>();
    registry.addComponent<SegmentClick>();
    registry.addComponent<Seg1ClueMove>();
    registry.addComponent<Seg3Clue>();
    registry.addComponent<OfficeResetStatic>();
    registry.addComponent<ScrewOpen>();
    registry.addComponent<LiftReception>();
    registry.addComponent<BagDetection>();
    registry.addComponent<CardSwipe>();
}

}  // namespace game
