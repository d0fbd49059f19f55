/*
 * Switches the view when a door is used, by looking up the name of the door's object in one table.
 * ChangeRoom walks kRoomChanges and calls the function in the matching row, which fetches a
 * registered rig or panel and runs one operation on it. roomChangeNames builds its name table from
 * the same rows, and the rule in Door::describeRules checks object names against it, so a new row
 * serves both. OtherRooms goes past the table and the focus check for two menu views.
 */
#include "game/camera/Door.h"

#include <string_view>

#include "game/audio/AudioManager.h"
#include "game/camera/CameraChangeHospital.h"
#include "game/camera/CameraChangeHouse.h"
#include "game/camera/CameraChangeLab.h"
#include "game/camera/CameraChangeMenu.h"
#include "game/camera/CameraChangeOffice.h"
#include "game/camera/CameraChangeSchool.h"
#include "game/camera/CameraChangeWarehouse.h"
#include "game/flow/Exit.h"
#include "game/interaction/PlayerController.h"

namespace game {

namespace {

// Calls an operation on a registered instance (skipped, with one error,
// when the scene has none).
template <auto& instance, auto operation>
void onInstance() {
    // Instance and operation are both template arguments, so each pair becomes an ordinary
    // function with nothing captured, which a plain function pointer can hold.
    if (auto* rig = instance.get()) (rig->*operation)();
}
// Each of these templates fixes the instance and leaves the operation open:
// House<&Ho::KitchenCamera> points to the function that calls KitchenCamera on the registered
// house rig. An operation that cannot be called on that instance's class fails to compile.
template <auto op> constexpr auto House = &onInstance<CameraChangeHouse::camChangeHouseInstance, op>;
template <auto op> constexpr auto Lab = &onInstance<CameraChangeLab::camChangeLabInstance, op>;
template <auto op> constexpr auto School = &onInstance<CameraChangeSchool::camChangeSchoolInstance, op>;
template <auto op> constexpr auto Office = &onInstance<CameraChangeOffice::camChangeOfficeInstance, op>;
template <auto op> constexpr auto WH = &onInstance<CameraChangeWarehouse::camChangeWarehouseInstance, op>;
template <auto op> constexpr auto Hospital = &onInstance<CameraChangeHospital::camChangeHospitalInstance, op>;
template <auto op> constexpr auto Menu = &onInstance<CameraChangeMenu::camChangeMenuInstance, op>;
// Not a viewpoint rig, but onInstance only needs a get() and an operation without arguments, so
// the MainToExit row can open this the same way.
template <auto op> constexpr auto ExitPanel = &onInstance<Exit::exitInstance, op>;

using Ho = CameraChangeHouse;
using La = CameraChangeLab;
using Sc = CameraChangeSchool;
using Of = CameraChangeOffice;
using Wa = CameraChangeWarehouse;
using Hs = CameraChangeHospital;
using Me = CameraChangeMenu;

// The name views a string literal, which lives as long as the program, so the row owns nothing.
struct RoomChange {
    std::string_view doorName;
    // The rig is looked up when this is called, not when the table is built, so a constexpr table
    // can refer to rigs that register later in setUp.
    void (*go)();
};

// Every door name the game knows and the view it leads to. Only whole names
// count, and each leads where it is listed: "SchoolGroundToGround" leads outside.
constexpr RoomChange kRoomChanges[] = {
    {"HouseLivingToOutside", House<&Ho::OutsideCamera>},
    {"HouseHallwayToLiving", House<&Ho::LivingRoomCamera>},
    {"HouseOutsideToLiving", House<&Ho::LivingRoomCamera>},
    {"HouseBedroomToHallway", House<&Ho::HallwayCamera>},
    {"HouseDiningToHallway", House<&Ho::HallwayCamera>},
    {"HouseLivingToHallway", House<&Ho::HallwayCamera>},
    {"HouseStudyToHallway", House<&Ho::HallwayCamera>},
    {"HouseHallwayToBedroom", House<&Ho::BedRoomCamera>},
    {"HouseHallwayToDining", House<&Ho::DiningCamera>},
    {"HouseKitchenToDining", House<&Ho::DiningCamera>},
    {"HouseDiningToKitchen", House<&Ho::KitchenCamera>},
    {"HouseHallwayToStudy", House<&Ho::StudyRoomCamera>},

    {"LabEntranceToOutside", Lab<&La::OutsideCamera>},
    {"LabChemicalToEntrance", Lab<&La::EntranceCamera>},
    {"LabHallway1ToEntrance", Lab<&La::EntranceCamera>},
    {"LabHallway2ToEntrance", Lab<&La::EntranceCamera>},
    {"LabMicroToEntrance", Lab<&La::EntranceCamera>},
    {"LabOutsideToEntrance", Lab<&La::EntranceCamera>},
    {"LabCanteenToHallway1", Lab<&La::Hallway1Camera>},
    {"LabEntranceToHallway1", Lab<&La::Hallway1Camera>},
    {"LabPlayingToHallway1", Lab<&La::Hallway1Camera>},
    {"LabHallway1ToCanteen", Lab<&La::SelfServiceCanteenCamera>},
    {"LabHallway1ToPlaying", Lab<&La::PlayingRoomCamera>},
    {"LabEntranceToChemical", Lab<&La::ChemicalRoomCamera>},
    {"LabEntranceToMicro", Lab<&La::MicrobiologyRoomCamera>},
    {"LabCloningToHallway2", Lab<&La::Hallway2Camera>},
    {"LabEntranceToHallway2", Lab<&La::Hallway2Camera>},
    {"LabTimeportalToHallway2", Lab<&La::Hallway2Camera>},
    {"LabHallway2ToCloning", Lab<&La::CloningRoomCamera>},
    {"LabHallway2ToTimeportal", Lab<&La::TimePortalCamera>},

    {"SchoolEntranceToOutside", School<&Sc::OutsideCamera>},
    {"SchoolGroundToGround", School<&Sc::OutsideCamera>},
    {"SchoolAuditToEntrance", School<&Sc::EntranceCamera>},
    {"SchoolHallwayToEntrance", School<&Sc::EntranceCamera>},
    {"SchoolLibraryToEntrance", School<&Sc::EntranceCamera>},
    {"SchoolOutsideToEntrance", School<&Sc::EntranceCamera>},
    {"SchoolSwimmingToEntrance", School<&Sc::EntranceCamera>},
    {"SchoolArtClassroomToHallway", School<&Sc::HallwayCamera>},
    {"SchoolClassroomToHallway", School<&Sc::HallwayCamera>},
    {"SchoolEntranceToHallway", School<&Sc::HallwayCamera>},
    {"SchoolHallwayToArtClassroom", School<&Sc::ArtClassroomCamera>},
    {"SchoolHallwayToClassroom", School<&Sc::ClassroomCamera>},
    {"SchoolEntranceToAudit", School<&Sc::AuditoriumCamera>},
    {"SchoolEntranceToSwimming", School<&Sc::SwimmingPoolCamera>},
    {"SchoolLockerToSwimming", School<&Sc::SwimmingPoolCamera>},
    {"SchoolSwimmingToLocker", School<&Sc::LockerBathroomCamera>},
    {"SchoolEntranceToLibrary", School<&Sc::LibraryCamera>},
    {"SchoolOutsideToGround", School<&Sc::PlaygroundCamera>},

    {"OfficeEntranceToOutside", Office<&Of::OutsideCamera>},
    {"OfficeOutsideToEntrance", Office<&Of::EntranceCamera>},
    {"OfficeReceptionToEntrance", Office<&Of::EntranceCamera>},
    {"OfficeEntranceToReception", Office<&Of::ReceptionRoomCamera>},
    {"OfficeWorkingToReception", Office<&Of::ReceptionRoomCamera>},
    {"OfficeHallway1ToWorking", Office<&Of::WorkingRoomCamera>},
    {"OfficeHallway2ToWorking", Office<&Of::WorkingRoomCamera>},
    {"OfficeReceptionToWorking", Office<&Of::WorkingRoomCamera>},
    {"OfficeDirectorToHallway1", Office<&Of::Hallway1Camera>},
    {"OfficeMeetingToHallway1", Office<&Of::Hallway1Camera>},
    {"OfficeWorkingToHallway1", Office<&Of::Hallway1Camera>},
    {"OfficeHallway1ToMeeting", Office<&Of::MeetingRoomCamera>},
    {"OfficeHallway1ToDirector", Office<&Of::DirectorRoomCamera>},
    {"OfficeStationeryToHallway2", Office<&Of::Hallway2Camera>},
    {"OfficeWashroomToHallway2", Office<&Of::Hallway2Camera>},
    {"OfficeWorkingToHallway2", Office<&Of::Hallway2Camera>},
    {"OfficeHallway2ToWashroom", Office<&Of::WashroomCamera>},
    {"OfficeHallway2ToStationery", Office<&Of::StationeryRoomCamera>},

    {"WHDockToOutside", WH<&Wa::OutsideCamera>},
    {"WHPackingToOutside", WH<&Wa::OutsideCamera>},
    {"WHSecurityToOutside", WH<&Wa::OutsideCamera>},
    {"WHStorageToOutside", WH<&Wa::OutsideCamera>},
    {"WHWeighingToOutside", WH<&Wa::OutsideCamera>},
    {"WHOutsideToSecurity", WH<&Wa::SecurityCamera>},
    {"WHOutsideToPacking", WH<&Wa::PackingRoomCamera>},
    {"WHWeighingToPacking", WH<&Wa::PackingRoomCamera>},
    {"WHMachinesToWeighing", WH<&Wa::WeighingRoomCamera>},
    {"WHPackingToWeighing", WH<&Wa::WeighingRoomCamera>},
    {"WHStorageToWeighing", WH<&Wa::WeighingRoomCamera>},
    {"WHWeighingToMachines", WH<&Wa::MachinesRoomCamera>},
    {"WHControlToDock", WH<&Wa::DockCamera>},
    {"WHOutsideToDock", WH<&Wa::DockCamera>},
    {"WHDockToControl", WH<&Wa::ShipControlCamera>},
    {"WHWeighingToStorage", WH<&Wa::StorageRoomCamera>},

    {"HospitalReceptionToOutside", Hospital<&Hs::OutsideCamera>},
    {"HospitalHallway1ToReception", Hospital<&Hs::ReceptionCamera>},
    {"HospitalHallway2ToReception", Hospital<&Hs::ReceptionCamera>},
    {"HospitalOutsideToReception", Hospital<&Hs::ReceptionCamera>},
    {"HospitalDentalToHallway1", Hospital<&Hs::Hallway1Camera>},
    {"HospitalMriToHallway1", Hospital<&Hs::Hallway1Camera>},
    {"HospitalReceptionToHallway1", Hospital<&Hs::Hallway1Camera>},
    {"HospitalSurgeryToHallway1", Hospital<&Hs::Hallway1Camera>},
    {"HospitalHallway1ToMri", Hospital<&Hs::MRIRoomCamera>},
    {"HospitalCommonToHallway2", Hospital<&Hs::Hallway2Camera>},
    {"HospitalPrivateToHallway2", Hospital<&Hs::Hallway2Camera>},
    {"HospitalReceptionToHallway2", Hospital<&Hs::Hallway2Camera>},
    {"HospitalHallway2ToCommon", Hospital<&Hs::CommonWardCamera>},
    {"HospitalHallway1ToSurgery", Hospital<&Hs::SurgeryRoomCamera>},
    {"HospitalHallway1ToDental", Hospital<&Hs::DentalRoomCamera>},
    {"HospitalHallway2ToPrivate", Hospital<&Hs::PrivateRoomCamera>},

    {"CreditsToMain", Menu<&Me::MenuCamera>},
    {"MapToMain", Menu<&Me::MenuCamera>},
    {"OptionsToMain", Menu<&Me::MenuCamera>},
    {"MainToMap", Menu<&Me::MapMenuCamera>},
    {"MainToCredits", Menu<&Me::CreditsCamera>},
    {"MainToOptions", Menu<&Me::OptionsCamera>},
    {"MainToExit", ExitPanel<&Exit::ExitButton>},
};

}  // namespace

const eng::NameTable& Door::roomChangeNames() {
    // Built on the first call and shared by later ones. The names are copied into strings here,
    // and the reference returned below stays valid until statics are destroyed at exit.
    static const eng::NameTable table = [] {
        std::vector<std::string> names;
        for (const RoomChange& change : kRoomChanges) names.emplace_back(change.doorName);
        return eng::NameTable::fixed("room-change name", std::move(names));
    }();
    return table;
}

// Clears inDialogue before the focus test, so the flag is reset even when the room does not
// change.
void Door::ChangeRoom() {
    PlayerController::inDialogue = 0;
    // FocusObject sets 3 during its flight and 1 once the close-up is shown. A CameraRotation turn
    // also sets 3, and TimeCal restores 0 after 0.4 + 0.3 = 0.7 seconds, so a door tapped within
    // that time leads nowhere.
    if (PlayerController::inFocus != 0) return;  // a close-up is shown or the camera moves
    // Played before the lookup, so a door whose name has no row still sounds but leaves the view
    // alone.
    playSound("Room Change");
    // The first match ends the search, so a second row with the same name would not be reached.
    // For example, "WHOutsideToDock" runs DockCamera, which calls showRoom(5) and so uses the row
    // with start size 25 and framing size 10.
    for (const RoomChange& change : kRoomChanges)
        if (change.doorName == object().name()) return change.go();
}

// Static, so a caller needs no Door object. It neither tests inFocus nor clears inDialogue, and a
// name other than the two below plays the sound without changing the view.
void Door::OtherRooms(std::string_view nameDoor) {
    playSound("Room Change");
    // These two names also have rows in kRoomChanges; a new destination there has to be repeated
    // here.
    if (nameDoor == "MainToMap")
        Menu<&Me::MapMenuCamera>();
    else if (nameDoor == "MainToOptions")
        Menu<&Me::OptionsCamera>();
}

}  // namespace game
