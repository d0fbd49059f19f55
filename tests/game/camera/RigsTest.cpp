// The viewpoint rigs and the door table, on a scene that holds every rig of the
// game (fixtures/scenes/Rigs.json): one door is renamed to each room-change name
// and tapped through the player's camera.
#include <algorithm>
#include <functional>
#include <vector>

#include "CameraFixture.h"
#include "engine/Image.h"
#include "engine/Math.h"
#include "game/camera/CameraChange.h"
#include "game/camera/CameraChangeHospital.h"
#include "game/camera/CameraChangeHouse.h"
#include "game/camera/CameraChangeLab.h"
#include "game/camera/CameraChangeMenu.h"
#include "game/camera/CameraChangeOffice.h"
#include "game/camera/CameraChangeSchool.h"
#include "game/camera/CameraChangeWarehouse.h"
#include "game/camera/CameraBack.h"
#include "game/camera/FadeInOut.h"
#include "game/camera/SolutionChemical.h"
#include "game/flow/Exit.h"
#include "game/interaction/PlayerController.h"

namespace camera_test {
namespace {

using game::PlayerController;

// Each test starts the scene that holds all the rigs at once. In it the views of one rig are
// children of one object, which is how expectShownAlone() finds the others.
struct Rigs : CameraPlay {
    void SetUp() override {
        CameraPlay::SetUp();
        start("Rigs");
    }
    // The room is shown and every other view of its rig is hidden.
    void expectShownAlone(const std::string& roomPath, const std::string& context) {
        // The room is left out of its siblings by address. activeSelf is read because it is the
        // switch of the view itself, whatever the state of the objects above it.
        eng::SceneObject& room = obj(roomPath);
        EXPECT_TRUE(room.activeSelf()) << context;
        for (eng::SceneObject* other : room.parent()->children()) {
            if (other != &room) {
                EXPECT_FALSE(other->activeSelf()) << context << ": " << other->path();
            }
        }
    }
};

// One row of the expected door table. The size belongs to the room entered and not to the door, so
// rows with the same room carry the same size.
struct RoomChange {
    const char* door;
    const char* room;  // the view it shows
    float frameSize;   // the size its camera settles on
};

// Names mostly read as chapter, room left, "To", room entered, but the view can't be worked out
// from them: SchoolGroundToGround leads outside, and the warehouse doors begin with WH. The menu's
// MainToExit has a test of its own, since it shows no view.
constexpr RoomChange kRoomChanges[] = {
    {"HouseLivingToOutside", "/House/OutsideFbx", 8.1f},
    {"HouseHallwayToLiving", "/House/LivingRoomFbx", 10},
    {"HouseOutsideToLiving", "/House/LivingRoomFbx", 10},
    {"HouseBedroomToHallway", "/House/HallwayFbx", 12},
    {"HouseDiningToHallway", "/House/HallwayFbx", 12},
    {"HouseLivingToHallway", "/House/HallwayFbx", 12},
    {"HouseStudyToHallway", "/House/HallwayFbx", 12},
    {"HouseHallwayToBedroom", "/House/BedRoomFbx", 10.5f},
    {"HouseHallwayToDining", "/House/DiningFbx", 8.5f},
    {"HouseKitchenToDining", "/House/DiningFbx", 8.5f},
    {"HouseDiningToKitchen", "/House/KitchenFbx", 13},
    {"HouseHallwayToStudy", "/House/StudyRoomFbx", 9},

    {"LabEntranceToOutside", "/Lab/OutsideFbx", 9.52f},
    {"LabChemicalToEntrance", "/Lab/EntranceFbx", 9},
    {"LabHallway1ToEntrance", "/Lab/EntranceFbx", 9},
    {"LabHallway2ToEntrance", "/Lab/EntranceFbx", 9},
    {"LabMicroToEntrance", "/Lab/EntranceFbx", 9},
    {"LabOutsideToEntrance", "/Lab/EntranceFbx", 9},
    {"LabCanteenToHallway1", "/Lab/Hallway1Fbx", 6},
    {"LabEntranceToHallway1", "/Lab/Hallway1Fbx", 6},
    {"LabPlayingToHallway1", "/Lab/Hallway1Fbx", 6},
    {"LabHallway1ToCanteen", "/Lab/SelfServiceCanteenFbx", 12},
    {"LabHallway1ToPlaying", "/Lab/PlayingRoomFbx", 11},
    {"LabEntranceToChemical", "/Lab/ChemicalRoomFbx", 14},
    {"LabEntranceToMicro", "/Lab/MicroBiologyFbx", 10},
    {"LabCloningToHallway2", "/Lab/Hallway2Fbx", 4.5f},
    {"LabEntranceToHallway2", "/Lab/Hallway2Fbx", 4.5f},
    {"LabTimeportalToHallway2", "/Lab/Hallway2Fbx", 4.5f},
    {"LabHallway2ToCloning", "/Lab/CloningFbx", 13},
    {"LabHallway2ToTimeportal", "/Lab/TimePortalFbx", 12},

    {"SchoolEntranceToOutside", "/School/OutsideFbx", 4.47f},
    {"SchoolGroundToGround", "/School/OutsideFbx", 4.47f},
    {"SchoolAuditToEntrance", "/School/EntranceFbx", 8},
    {"SchoolHallwayToEntrance", "/School/EntranceFbx", 8},
    {"SchoolLibraryToEntrance", "/School/EntranceFbx", 8},
    {"SchoolOutsideToEntrance", "/School/EntranceFbx", 8},
    {"SchoolSwimmingToEntrance", "/School/EntranceFbx", 8},
    {"SchoolArtClassroomToHallway", "/School/HallwayFbx", 6.89f},
    {"SchoolClassroomToHallway", "/School/HallwayFbx", 6.89f},
    {"SchoolEntranceToHallway", "/School/HallwayFbx", 6.89f},
    {"SchoolHallwayToArtClassroom", "/School/ArtClassroomFbx", 7.2f},
    {"SchoolHallwayToClassroom", "/School/ClassroomFbx", 6.81f},
    {"SchoolEntranceToAudit", "/School/AuditoriumFbx", 10},
    {"SchoolEntranceToSwimming", "/School/SwimmingPoolFbx", 10},
    {"SchoolLockerToSwimming", "/School/SwimmingPoolFbx", 10},
    {"SchoolSwimmingToLocker", "/School/LockerBathroomFbx", 10},
    {"SchoolEntranceToLibrary", "/School/LibraryFbx", 9},
    {"SchoolOutsideToGround", "/School/PlaygroundFbx", 6},

    {"OfficeEntranceToOutside", "/Office/OutsideFbx", 6},
    {"OfficeOutsideToEntrance", "/Office/EntranceFbx", 6.5f},
    {"OfficeReceptionToEntrance", "/Office/EntranceFbx", 6.5f},
    {"OfficeEntranceToReception", "/Office/ReceptionFbx", 7},
    {"OfficeWorkingToReception", "/Office/ReceptionFbx", 7},
    {"OfficeHallway1ToWorking", "/Office/WorkingFbx", 7},
    {"OfficeHallway2ToWorking", "/Office/WorkingFbx", 7},
    {"OfficeReceptionToWorking", "/Office/WorkingFbx", 7},
    {"OfficeDirectorToHallway1", "/Office/Hallway1Fbx", 7},
    {"OfficeMeetingToHallway1", "/Office/Hallway1Fbx", 7},
    {"OfficeWorkingToHallway1", "/Office/Hallway1Fbx", 7},
    {"OfficeHallway1ToMeeting", "/Office/MeetingFbx", 8},
    {"OfficeHallway1ToDirector", "/Office/DirectorFbx", 8},
    {"OfficeStationeryToHallway2", "/Office/Hallway2Fbx", 7},
    {"OfficeWashroomToHallway2", "/Office/Hallway2Fbx", 7},
    {"OfficeWorkingToHallway2", "/Office/Hallway2Fbx", 7},
    {"OfficeHallway2ToWashroom", "/Office/WashroomFbx", 14},
    {"OfficeHallway2ToStationery", "/Office/StationeryFbx", 4.5f},

    {"WHDockToOutside", "/Warehouse/OutsideFbx", 15},
    {"WHPackingToOutside", "/Warehouse/OutsideFbx", 15},
    {"WHSecurityToOutside", "/Warehouse/OutsideFbx", 15},
    {"WHStorageToOutside", "/Warehouse/OutsideFbx", 15},
    {"WHWeighingToOutside", "/Warehouse/OutsideFbx", 15},
    {"WHOutsideToSecurity", "/Warehouse/SecurityFbx", 11},
    {"WHOutsideToPacking", "/Warehouse/PackingFbx", 9},
    {"WHWeighingToPacking", "/Warehouse/PackingFbx", 9},
    {"WHMachinesToWeighing", "/Warehouse/WeighingFbx", 8},
    {"WHPackingToWeighing", "/Warehouse/WeighingFbx", 8},
    {"WHStorageToWeighing", "/Warehouse/WeighingFbx", 8},
    {"WHWeighingToMachines", "/Warehouse/MachinesFbx", 10},
    {"WHControlToDock", "/Warehouse/DockFbx", 10},
    {"WHOutsideToDock", "/Warehouse/DockFbx", 10},
    {"WHDockToControl", "/Warehouse/ShipControlFbx", 7},
    {"WHWeighingToStorage", "/Warehouse/StorageFbx", 10},

    {"HospitalReceptionToOutside", "/Hospital/OutsideFbx", 20},
    {"HospitalHallway1ToReception", "/Hospital/ReceptionFbx", 11.5f},
    {"HospitalHallway2ToReception", "/Hospital/ReceptionFbx", 11.5f},
    {"HospitalOutsideToReception", "/Hospital/ReceptionFbx", 11.5f},
    {"HospitalDentalToHallway1", "/Hospital/Hallway1Fbx", 6},
    {"HospitalMriToHallway1", "/Hospital/Hallway1Fbx", 6},
    {"HospitalReceptionToHallway1", "/Hospital/Hallway1Fbx", 6},
    {"HospitalSurgeryToHallway1", "/Hospital/Hallway1Fbx", 6},
    {"HospitalHallway1ToMri", "/Hospital/MRIFbx", 12},
    {"HospitalCommonToHallway2", "/Hospital/Hallway2Fbx", 7.08f},
    {"HospitalPrivateToHallway2", "/Hospital/Hallway2Fbx", 7.08f},
    {"HospitalReceptionToHallway2", "/Hospital/Hallway2Fbx", 7.08f},
    {"HospitalHallway2ToCommon", "/Hospital/CommonWardFbx", 11},
    {"HospitalHallway1ToSurgery", "/Hospital/SurgeryRoomFbx", 8},
    {"HospitalHallway1ToDental", "/Hospital/DentalRoomFbx", 10},
    {"HospitalHallway2ToPrivate", "/Hospital/PrivateRoomFbx", 5.5f},

    {"CreditsToMain", "/Menu/MenuFbx", 12.44f},
    {"MapToMain", "/Menu/MenuFbx", 12.44f},
    {"OptionsToMain", "/Menu/MenuFbx", 12.44f},
    {"MainToMap", "/Menu/MapMenuFbx", 11.86f},
    {"MainToCredits", "/Menu/CreditsFbx", 12},
    {"MainToOptions", "/Menu/OptionsFbx", 12},
};
// A row dropped or added by accident stops the build, so changing the table means changing this
// count too.
static_assert(std::size(kRoomChanges) == 104);

// A single door object takes each name in turn. The rows share one running scene, so each starts
// from the views the one before it left. Some doors therefore lead to the room already showing, as
// HouseOutsideToLiving does after HouseHallwayToLiving, and there the camera's zoom is what proves
// the switch.
TEST_F(Rigs, EveryRoomChangeNameShowsItsViewAndZoomsItsCamera) {
    // Looked up once under its authored name, which is gone after the first rename.
    eng::SceneObject& door = obj("Door");
    for (const RoomChange& change : kRoomChanges) {
        door.setName(change.door);
        eng::Camera& camera = cameraOf(std::string(change.room) + "/Camera");
        camera.orthographicSize = 1;  // so only this switch's zoom can bring it to its framing
        // Set anew for each row, so that the 0 checked after the tap must come from this room
        // change.
        PlayerController::inDialogue = 1;
        clearSounds();
        run(std::string("tap ") + change.door);
        EXPECT_EQ(plays("Room Change"), 1) << change.door;
        EXPECT_EQ(PlayerController::inDialogue, 0) << change.door;
        expectShownAlone(change.room, change.door);
        // The view switches with the tap, while the zoom from 1 to the listed size is given a
        // second to settle.
        wait(1);
        EXPECT_FLOAT_EQ(camera.orthographicSize, change.frameSize) << change.door;
    }
}

// The one door name here that opens a panel instead of changing the view. It still plays the
// room-change sound, but the menu has to stay visible behind the panel.
TEST_F(Rigs, MainToExitOpensTheExitPanel) {
    obj("Door").setName("MainToExit");
    run("tap MainToExit");
    EXPECT_EQ(plays("Room Change"), 1);
    EXPECT_TRUE(active("/Dim"));
    // The dimming is there at once, but the panel grows to its size and is measured after 0.2 s.
    wait(0.2f);
    eng::Vec3 scale = obj("/Exit Panel").transform().localScale();
    EXPECT_FLOAT_EQ(scale.x, 15.49411f);
    EXPECT_FLOAT_EQ(scale.y, 8.71544f);
    EXPECT_FLOAT_EQ(scale.z, 1);
    EXPECT_TRUE(active("/Menu/MenuFbx")) << "the menu view stays";
}

// Checks the scene right after its start, before any door is tapped: each of the seven rigs must
// have put itself on one view.
TEST_F(Rigs, ChaptersOpenOutsideAndTheMenuOnItsMainView) {
    for (const char* room : {"/House/OutsideFbx", "/Lab/OutsideFbx", "/School/OutsideFbx", "/Office/OutsideFbx",
                             "/Warehouse/OutsideFbx", "/Hospital/OutsideFbx", "/Menu/MenuFbx"})
        expectShownAlone(room, room);
    EXPECT_EQ(game::CameraChangeMenu::once, 1) << "later menus open on the chapter map";
}

// Showing a chapter's map hides its rooms except those the map keeps, and these are left as they
// were. The test switches the kept rooms on first, because a room that was already hidden would
// not reveal whether the map had touched it.
TEST_F(Rigs, MapViewsLeaveTheirChaptersKeptRoomAsItWas) {
    struct Case {
        const char* rig;
        const char* intoKeptRoom;  // a door into the room the map keeps
        std::vector<std::string> kept;
        // Whether the map camera has its size at the moment of the tap. The Warehouse is the
        // exception and gets there within the next 0.1 s.
        bool sizeAtOnce;
    };
    // The door for each chapter leads into its kept room. The Hospital keeps two, and one door can
    // show just one of them.
    const Case cases[] = {
        {"House", "HouseHallwayToBedroom", {"/House/BedRoomFbx"}, true},
        {"Lab", "LabOutsideToEntrance", {"/Lab/EntranceFbx"}, true},
        {"School", "SchoolEntranceToLibrary", {"/School/LibraryFbx"}, true},
        {"Office", "OfficeHallway2ToStationery", {"/Office/StationeryFbx"}, true},
        {"Warehouse", "WHWeighingToStorage", {"/Warehouse/StorageFbx"}, false},
        {"Hospital", "HospitalHallway2ToCommon", {"/Hospital/CommonWardFbx", "/Hospital/PrivateRoomFbx"}, true},
    };
    eng::SceneObject& door = obj("Door");
    for (const Case& c : cases) {
        door.setName(c.intoKeptRoom);
        run(std::string("tap ") + c.intoKeptRoom);
        // Needed for the Hospital, where entering the common ward leaves the private room hidden.
        // For the other chapters it repeats what the door has done.
        for (const std::string& kept : c.kept) obj(kept).setActive(true);
        // MapOnTap picks the rig by this name, so one tappable object serves all six chapters.
        obj("Show Map").get<MapOnTap>()->rig = c.rig;
        run("tap \"Show Map\"");
        std::string root = std::string("/") + c.rig;
        EXPECT_TRUE(active(root + "/MapFbx")) << c.rig;
        for (eng::SceneObject* room : obj(root).children()) {
            bool kept = std::find(c.kept.begin(), c.kept.end(), room->path()) != c.kept.end();
            // The map's own view is neither kept nor hidden and has been checked above, so it is
            // passed over here.
            if (room->name() != "MapFbx") {
                EXPECT_EQ(room->activeSelf(), kept) << room->path();
            }
        }
        eng::Camera& map = cameraOf(root + "/MapFbx/Camera");
        // An exact comparison of floats on purpose: it yields a yes or no to set against
        // sizeAtOnce. For the Warehouse the size must still differ from 2.79 here, or the test
        // fails.
        EXPECT_EQ(map.orthographicSize == 2.79f, c.sizeAtOnce) << c.rig;
        wait(0.1f);
        EXPECT_FLOAT_EQ(map.orthographicSize, 2.79f) << c.rig;
    }
}

// The back button first flies the camera out of the close-up and then changes the menu view by
// nameRoom. A name it doesn't know, or an empty one, leaves the view alone, yet the room-change
// sound plays all the same.
TEST_F(Rigs, BackButtonSwitchesTheMenuViewByItsName) {
    struct Case {
        const char* nameRoom;
        const char* shown;
    };
    // The order matters. The last two cases expect the options view because the second case left
    // it showing, so moving them would change what "nothing changes" looks like.
    const Case cases[] = {{"MainToMap", "/Menu/MapMenuFbx"},
                          {"MainToOptions", "/Menu/OptionsFbx"},
                          {"MainToCredits", "/Menu/OptionsFbx"},  // not a back button's name: nothing changes
                          {"", "/Menu/OptionsFbx"}};
    auto& back = *obj("Back To Map").get<game::CameraBack>();
    PlayerController::camPosBeforeHit = {0, 0, -10};  // the player camera's own pose: it flies back in place
    PlayerController::camOrthoBeforeHit = 5;
    for (const Case& c : cases) {
        back.nameRoom = c.nameRoom;
        // Each pass ends with inFocus at 0, so the close-up has to be declared again before the
        // button is tapped.
        PlayerController::inFocus = 1;
        clearSounds();
        run("tap \"Back To Map\"");
        EXPECT_EQ(plays("Pickup Item"), 1) << c.nameRoom;
        // The pickup sound comes with the tap. The other checks wait for the camera's flight back,
        // which takes up to this second.
        wait(1);
        EXPECT_EQ(plays("Room Change"), 1) << c.nameRoom;
        EXPECT_EQ(PlayerController::inFocus, 0) << c.nameRoom;
        expectShownAlone(c.shown, c.nameRoom);
    }
}

// For the seven rigs of the scene, the first instance keeps its place and a later one just logs a
// warning. Code that reaches a rig through its static instance therefore goes on using the
// authored one.
TEST_F(Rigs, ASecondInstanceWarnsAndTheFirstStaysRegistered) {
    struct Case {
        std::function<eng::Behaviour&(eng::SceneObject&)> add;
        // Compares the registered instance with the component on the scene's own object, so a twin
        // that took over would be noticed even though it has the same type.
        std::function<bool()> firstStays;
        const char* warning;
    };
    auto& w = world();
    // The warning texts are matched as the game logs them and don't follow the class names: Lab,
    // Office, Warehouse and Hospital all speak of CameraChange, while House, School and Menu name
    // their instance.
    const Case cases[] = {
        {[](eng::SceneObject& o) -> eng::Behaviour& { return o.add<game::CameraChangeHouse>(); },
         [&] { return game::CameraChangeHouse::camChangeHouseInstance.get() == w.findByName("House")->get<game::CameraChangeHouse>(); },
         "More than one instance of camChangeHouseInstance found!"},
        {[](eng::SceneObject& o) -> eng::Behaviour& { return o.add<game::CameraChangeLab>(); },
         [&] { return game::CameraChangeLab::camChangeLabInstance.get() == w.findByName("Lab")->get<game::CameraChangeLab>(); },
         "More than one instance of CameraChange found!"},
        {[](eng::SceneObject& o) -> eng::Behaviour& { return o.add<game::CameraChangeSchool>(); },
         [&] { return game::CameraChangeSchool::camChangeSchoolInstance.get() == w.findByName("School")->get<game::CameraChangeSchool>(); },
         "More than one instance of camChangeSchoolInstance found!"},
        {[](eng::SceneObject& o) -> eng::Behaviour& { return o.add<game::CameraChangeOffice>(); },
         [&] { return game::CameraChangeOffice::camChangeOfficeInstance.get() == w.findByName("Office")->get<game::CameraChangeOffice>(); },
         "More than one instance of CameraChange found!"},
        {[](eng::SceneObject& o) -> eng::Behaviour& { return o.add<game::CameraChangeWarehouse>(); },
         [&] { return game::CameraChangeWarehouse::camChangeWarehouseInstance.get() == w.findByName("Warehouse")->get<game::CameraChangeWarehouse>(); },
         "More than one instance of CameraChange found!"},
        {[](eng::SceneObject& o) -> eng::Behaviour& { return o.add<game::CameraChangeHospital>(); },
         [&] { return game::CameraChangeHospital::camChangeHospitalInstance.get() == w.findByName("Hospital")->get<game::CameraChangeHospital>(); },
         "More than one instance of CameraChange found!"},
        {[](eng::SceneObject& o) -> eng::Behaviour& { return o.add<game::CameraChangeMenu>(); },
         [&] { return game::CameraChangeMenu::camChangeMenuInstance.get() == w.findByName("Menu")->get<game::CameraChangeMenu>(); },
         "More than one instance of camChangeMenuInstance found!"},
    };
    for (const Case& c : cases) {
        // Four of the cases expect the same text, so a warning left over from an earlier one would
        // let a silent rig pass.
        eng::log::clearCaptured();
        eng::SceneObject& twin = world().create("Twin");
        c.add(twin);
        // No frame has run since the twin was added, so the warning has to come from the adding
        // itself.
        EXPECT_TRUE(eng::log::contains(c.warning, eng::LogLevel::Warning)) << c.warning;
        EXPECT_TRUE(c.firstStays()) << c.warning;
        world().destroy(twin);
        // Gives the removal a few frames to be carried out before the next case makes another
        // object called Twin.
        wait(0.05f);
    }
}

TEST_F(Rigs, OtherRigsWarnWithTheirOwnTexts) {
    struct Case {
        std::function<void(eng::SceneObject&)> add;
        const char* warning;
    };
    // The number of components added depends on what the scene holds. It has no CameraChange, so
    // the first one registers and the second warns. The fade is likewise added twice, beside the
    // image whose colour it changes. For Exit a single one is enough, because the scene's exit
    // panel is already registered.
    const Case cases[] = {
        {[](eng::SceneObject& o) { o.add<game::CameraChange>(); o.add<game::CameraChange>(); },
         "More than one instance of CameraChange found!"},
        {[](eng::SceneObject& o) { o.add<eng::Image>(); o.add<game::FadeInOut>(); o.add<game::FadeInOut>(); },
         "More than one instance of fadeInOutInstance found!"},
        {[](eng::SceneObject& o) { o.add<game::Exit>(); }, "More than one instance of exitInstance found!"},
    };
    for (const Case& c : cases) {
        eng::log::clearCaptured();
        c.add(world().create("Twin"));
        EXPECT_TRUE(eng::log::contains(c.warning, eng::LogLevel::Warning)) << c.warning;
    }
}

// The opposite rule to the rigs above: the newest instance takes over, and so does an older one
// when it is enabled again. Neither is a mistake in the scene, so no warning may be logged.
TEST_F(Rigs, TheLatestScriptedReturnSetUpOrEnabledIsTheOneCalled) {
    auto& first = world().create("First Return").add<game::SolutionChemical>();
    // Fatal, since the rest of the test is about who replaces this first instance.
    ASSERT_EQ(game::SolutionChemical::solutionChemicalInstance.get(), &first);
    eng::log::clearCaptured();
    auto& second = world().create("Second Return").add<game::SolutionChemical>();
    EXPECT_EQ(game::SolutionChemical::solutionChemicalInstance.get(), &second);
    // Switching off and on again is what puts the first instance back in place, though the second
    // was made later and is still enabled.
    first.setEnabled(false);
    first.setEnabled(true);
    EXPECT_EQ(game::SolutionChemical::solutionChemicalInstance.get(), &first);
    // Goes through all that was logged since the second instance was about to be made, which
    // covers both takeovers.
    for (const eng::LogLine& line : eng::log::captured()) EXPECT_NE(line.level, eng::LogLevel::Warning) << line.text;
}

TEST_F(Rigs, TheSixRoomRigSwitchesByEnablingCameras) {
    // Made here, as no scene of the game holds it any more than this one does.
    eng::SceneObject& rigObject = world().create("Six Rooms");
    // The names, cameras, frame sizes and switches below share this order, and one index picks the
    // same room in all four. A change to one list has to be made in the others.
    const char* names[] = {"livingRoom", "Bedroom", "Dining", "StudyRoom", "Kitchen", "Hallway"};
    std::vector<eng::Camera*> cams;
    for (const char* n : names) cams.push_back(&world().create(n, &rigObject).add<eng::Camera>());
    // The cameras exist before the rig, and its six fields are filled in before the next frame
    // runs, so the rig has them all when it first acts.
    auto& rig = rigObject.add<game::CameraChange>();
    rig.livingRoom = cams[0];
    rig.Bedroom = cams[1];
    rig.Dining = cams[2];
    rig.StudyRoom = cams[3];
    rig.Kitchen = cams[4];
    rig.Hallway = cams[5];
    // A little over a second, so that the rig's own start and the zoom that goes with it are over
    // before the first switch.
    wait(1.1f);
    EXPECT_TRUE(cams[0]->enabled) << "it starts on the living room";
    const float frameSizes[] = {9.52f, 10, 7.85f, 8.3f, 12, 11};
    const std::function<void()> switches[] = {[&] { rig.LivingRoomCamera(); }, [&] { rig.BedRoomCamera(); },
                                              [&] { rig.DiningCamera(); },     [&] { rig.StudyRoomCamera(); },
                                              [&] { rig.KitchenCamera(); },    [&] { rig.HallwayCamera(); }};
    // Runs backward because the rig starts on the living room. Beginning there would test a switch
    // that changes nothing, while this way each call has to turn one camera on and another off.
    for (int i = 5; i >= 0; --i) {
        switches[i]();
        wait(1);
        // All six cameras are looked at after each switch, so one left on from an earlier room is
        // caught as well.
        for (int j = 0; j < 6; ++j) EXPECT_EQ(cams[j]->enabled, i == j) << names[i] << " shows " << names[j];
        EXPECT_FLOAT_EQ(cams[i]->orthographicSize, frameSizes[i]) << names[i];
    }
    // The home view belongs to none of the six rooms, so all of their cameras go off.
    rig.HomeCamera();
    for (eng::Camera* c : cams) EXPECT_FALSE(c->enabled);
}

// The menu's first view depends on how the menu was reached.
struct MenuStart : CameraPlay {};

// The value of once decides the first view: 0 gives the main view, 1 the chapter map and 2 the
// credits, and each of these leaves it at 1. So a menu opened again later starts on the map. A
// value outside these, such as 7, touches neither the views nor once.
TEST_F(MenuStart, OpensOnTheViewOnceChooses) {
    struct Case {
        int once;
        const char* shown;  // null: all four views stay as authored
        int onceAfter;
    };
    const Case cases[] = {{0, "/Menu/MenuFbx", 1}, {1, "/Menu/MapMenuFbx", 1}, {2, "/Menu/CreditsFbx", 1}, {7, nullptr, 7}};
    for (const Case& c : cases) {
        // Has to be set before the scene starts, because the menu makes its choice then. For that
        // reason this fixture doesn't start a scene in SetUp as Rigs does.
        game::CameraChangeMenu::once = c.once;
        start("Rigs");
        // With no view named, the first half of the condition is true for each child, so all four
        // are expected to be on, as they are authored.
        for (eng::SceneObject* view : obj("/Menu").children())
            EXPECT_EQ(view->activeSelf(), !c.shown || view->path() == c.shown) << c.once << ": " << view->path();
        EXPECT_EQ(game::CameraChangeMenu::once, c.onceAfter) << c.once;
        // The runner was made on the host, so it goes first. Both are gone before the next case
        // sets once and starts a fresh game.
        runner.reset();
        host.reset();
    }
}

}  // namespace
}  // namespace camera_test
