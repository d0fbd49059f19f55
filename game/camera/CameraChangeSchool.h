/*
 * Ties each room of the chapter to a switch that takes no arguments. A switch passes a fixed index
 * to showRoom in the ChapterRig base, which hands the kViews rooms, that index and the map object
 * to showView. setUp claims the static instance, and Door.cpp reaches the rig through it, so a
 * door needs no reference to the rig it switches.
 */
#pragma once
#include "engine/Operations.h"
#include "engine/RegisteredInstance.h"
#include "game/camera/ChapterRig.h"

namespace game {

// The School chapter's viewpoint rig: a camera and an object for each room.
class CameraChangeSchool : public ChapterRig<CameraChangeSchool> {
public:
    static inline eng::RegisteredInstance<CameraChangeSchool> camChangeSchoolInstance{
        "CameraChangeSchool", "More than one instance of camChangeSchoolInstance found!"};
    // ChapterRig reads this table as Rig::kViews for the view count, the view names and the map
    // view, so the member must keep this name.
    static const ChapterViews<CameraChangeSchool> kViews;

    eng::Ref<eng::Camera> Outside, Entrance, Hallway, ArtClassroom, Classroom, Auditorium, SwimmingPool,
        LockerBathroom, Library, Playground;
    eng::Ref<eng::SceneObject> OutsideFbx, EntranceFbx, HallwayFbx, ArtClassroomFbx, ClassroomFbx,
        AuditoriumFbx, SwimmingPoolFbx, LockerBathroomFbx, LibraryFbx, PlaygroundFbx;
    EQ_FIELDS_EXTENDING(CameraChangeSchool, ChapterRig<CameraChangeSchool>, Outside, OutsideFbx, Entrance,
                        EntranceFbx, Hallway, HallwayFbx, ArtClassroom, ArtClassroomFbx, Classroom,
                        ClassroomFbx, Auditorium, AuditoriumFbx, SwimmingPool, SwimmingPoolFbx,
                        LockerBathroom, LockerBathroomFbx, Library, LibraryFbx, Playground, PlaygroundFbx)

    void setUp() override { camChangeSchoolInstance.claim(*this); }

    // Each number is a row position in kViews, so moving or inserting a row means renumbering
    // these calls. Row 0 has to stay the outside view, because ChapterRig::start shows it.
    void OutsideCamera() { showRoom(0); }
    void EntranceCamera() { showRoom(1); }
    void HallwayCamera() { showRoom(2); }
    void ArtClassroomCamera() { showRoom(3); }
    void ClassroomCamera() { showRoom(4); }
    void AuditoriumCamera() { showRoom(5); }
    void SwimmingPoolCamera() { showRoom(6); }
    void LockerBathroomCamera() { showRoom(7); }
    void LibraryCamera() { showRoom(8); }
    void PlaygroundCamera() { showRoom(9); }
    // By name, for the tools that draw each room.
    EQ_OPERATIONS(CameraChangeSchool, OutsideCamera, EntranceCamera, HallwayCamera, ArtClassroomCamera, ClassroomCamera,
                  AuditoriumCamera, SwimmingPoolCamera, LockerBathroomCamera, LibraryCamera, PlaygroundCamera)
};

}  // namespace game
