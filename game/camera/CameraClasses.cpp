/*
 * Fills the engine's class registry with the camera types in a single function, which takes the
 * registry by reference and keeps no state of its own. Records and components go in through
 * different calls. A new camera class needs both its include and its line here before a scene file
 * can name it.
 */
#include "engine/ClassRegistry.h"
#include "game/camera/ArrowIndicator.h"
#include "game/camera/ArrowIndicatorOff.h"
#include "game/camera/CameraBack.h"
#include "game/camera/CameraChange.h"
#include "game/camera/CameraChangeHospital.h"
#include "game/camera/CameraChangeHouse.h"
#include "game/camera/CameraChangeLab.h"
#include "game/camera/CameraChangeMenu.h"
#include "game/camera/CameraChangeOffice.h"
#include "game/camera/CameraChangeSchool.h"
#include "game/camera/CameraChangeWarehouse.h"
#include "game/camera/CameraPositions.h"
#include "game/camera/CameraRotation.h"
#include "game/camera/Door.h"
#include "game/camera/DoorOpen.h"
#include "game/camera/FadeInOut.h"
#include "game/camera/FocusObject.h"
#include "game/camera/HandleOpen.h"
#include "game/camera/SetWallsPos.h"
#include "game/camera/SolutionChemical.h"

namespace game {

// The camera classes scene files may name.
void registerCameraClasses(eng::ClassRegistry& registry) {
    // CameraPositions is a plain struct declared with EQ_RECORD rather than a Behaviour on an
    // object, so it goes in as a record. FocusObject points to such a record through pos.
    registry.addRecord<CameraPositions>();
    registry.addComponent<CameraChange>();
    registry.addComponent<CameraChangeHouse>();
    registry.addComponent<CameraChangeLab>();
    // The chapter rigs are added as concrete classes; ChapterRig, which this one extends, is a
    // template and has no line of its own.
    registry.addComponent<CameraChangeSchool>();
    registry.addComponent<CameraChangeOffice>();
    registry.addComponent<CameraChangeWarehouse>();
    registry.addComponent<CameraChangeHospital>();
    registry.addComponent<CameraChangeMenu>();
    registry.addComponent<Door>();
    registry.addComponent<DoorOpen>();
    registry.addComponent<HandleOpen>();
    registry.addComponent<FocusObject>();
    registry.addComponent<CameraBack>();
    registry.addComponent<CameraRotation>();
    registry.addComponent<SetWallsPos>();
    registry.addComponent<SolutionChemical>();
    registry.addComponent<FadeInOut>();
    registry.addComponent<ArrowIndicator>();
    registry.addComponent<ArrowIndicatorOff>();
}

}  // namespace game
