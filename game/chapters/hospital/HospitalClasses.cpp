/*
 * Adds the Hospital's behaviours to the registry it is given, one addComponent call per class. A
 * new behaviour for this chapter needs both its include and its own call here. The base class
 * MapPart is not added here; the two map pieces that extend it are.
 */
#include "engine/ClassRegistry.h"
#include "game/chapters/hospital/ArrowLock.h"
#include "game/chapters/hospital/ClueFade.h"
#include "game/chapters/hospital/Cubelets.h"
#include "game/chapters/hospital/CupboardOpen.h"
#include "game/chapters/hospital/DentalFile.h"
#include "game/chapters/hospital/DentalFileTop.h"
#include "game/chapters/hospital/HospitalResetStatic.h"
#include "game/chapters/hospital/MRIBedMove.h"
#include "game/chapters/hospital/MapFifth.h"
#include "game/chapters/hospital/MapLast.h"
#include "game/chapters/hospital/OpenPipePanel.h"
#include "game/chapters/hospital/Pipe.h"
#include "game/chapters/hospital/PipeCheck.h"
#include "game/chapters/hospital/RubixRotation.h"
#include "game/chapters/hospital/SlideObject.h"
#include "game/chapters/hospital/SurgeryLight.h"

namespace game {

// The Hospital chapter's classes scene files may name.
void registerHospitalClasses(eng::ClassRegistry& registry) {
    registry.addComponent<OpenPipePanel>();
    registry.addComponent<Pipe>();
    registry.addComponent<PipeCheck>();
    registry.addComponent<ArrowLock>();
    registry.addComponent<Cubelets>();
    registry.addComponent<RubixRotation>();
    // The reset is a component like the others, so it acts through its setUp in a scene that
    // carries it.
    registry.addComponent<HospitalResetStatic>();
    // Both map pieces extend MapPart and differ in the step list each returns from steps().
    registry.addComponent<MapFifth>();
    registry.addComponent<MapLast>();
    registry.addComponent<ClueFade>();
    registry.addComponent<SurgeryLight>();
    registry.addComponent<DentalFile>();
    registry.addComponent<DentalFileTop>();
    registry.addComponent<CupboardOpen>();
    registry.addComponent<MRIBedMove>();
    registry.addComponent<SlideObject>();
}

}  // namespace game
