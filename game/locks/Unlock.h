#pragma once
// The numbered unlock effects that code locks start when their code is right:
// a door swings open, a drawer slides out, a clue appears, a dialogue follows.
// The effects' objects are set in each chapter's scene; an effect whose object
// is missing there says so and does the rest. UnlockCoroutine is a scene
// routine: a right code's reward plays to its end wherever the player goes.
#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/RegisteredInstance.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"

namespace game {

class Unlock : public eng::Behaviour {
public:
    static inline eng::RegisteredInstance<Unlock> unlockInstance{"Unlock",
                                                                 "More than one instance of unlockInstance found!"};

    int unlockNumber = 0;  // the effect the next start runs
    float time = 1;        // how long effect 1's door takes to swing
    // Hospital
    eng::Ref<eng::SceneObject> HospitalHallway2Door, HospitalPrivateDoorCollider, HospitalReceptionDrawer,
        HospitalHallway1Key, HospitalDentalMobile;
    // Lab
    eng::Ref<eng::SceneObject> LabSquareLockOff, LabBill, LabBillUi, LabChemicalDoorUi, LabChemicalDoor,
        LabChemicalDoorCollider, LabCloningDoorUi, LabCloningDoorCollider, LabCloningDoor, LabMainBoxTop,
        LabSmallBoxTop, LabMap;
    // Warehouse
    eng::Ref<eng::SceneObject> WarehousePinScreen, WarehouseWeightCal, WarehouseMachinesDoor,
        WarehouseMachDoorCollider, WarehouseSquareClue, WarehousePackingBoxTop;
    // Office
    eng::Ref<eng::SceneObject> OfficeStationeryDoorCollider, OfficeStationeryDoor, OfficeOtpClue, OfficePartMap;
    // School
    eng::Ref<eng::SceneObject> SchoolPcKeypad, SchoolBookList, SchoolDrawer, SchoolDrawerCollider, SchoolYellowBook;
    EQ_FIELDS(Unlock, unlockNumber, time, HospitalHallway2Door, HospitalPrivateDoorCollider, HospitalReceptionDrawer,
              HospitalHallway1Key, HospitalDentalMobile, LabSquareLockOff, LabBill, LabBillUi, LabChemicalDoorUi,
              LabChemicalDoor, LabChemicalDoorCollider, LabCloningDoorUi, LabCloningDoorCollider, LabCloningDoor,
              LabMainBoxTop, LabSmallBoxTop, LabMap, WarehousePinScreen, WarehouseWeightCal, WarehouseMachinesDoor,
              WarehouseMachDoorCollider, WarehouseSquareClue, WarehousePackingBoxTop, OfficeStationeryDoorCollider,
              OfficeStationeryDoor, OfficeOtpClue, OfficePartMap, SchoolPcKeypad, SchoolBookList, SchoolDrawer,
              SchoolDrawerCollider, SchoolYellowBook)

    void setUp() override;

    // Starts UnlockCoroutine for the current unlockNumber, as a scene routine.
    void Unlocking();
    // Runs effect unlockNumber to its end. The number is read when it starts,
    // so a lock solved meanwhile changes only the next start.
    eng::Routine UnlockCoroutine();
};

// What a right code does: choose effect `number` on the registered Unlock and start it.
void runUnlockEffect(int number);

}  // namespace game
