/*
 * Defines the School's ten views for the chapter rig, from outside at row 0 to the playground at
 * row 9. Only member pointers are stored, so the table can be built before any rig exists.
 */
#include "game/camera/CameraChangeSchool.h"

namespace game {

namespace {
using R = CameraChangeSchool;
// Room switch, camera, room object, start size, framing size.
constexpr RigView<R> kRooms[] = {
    {"OutsideCamera", &R::Outside, &R::OutsideFbx, 1, 4.47f},
    {"EntranceCamera", &R::Entrance, &R::EntranceFbx, 12, 8},
    {"HallwayCamera", &R::Hallway, &R::HallwayFbx, 20, 6.89f},
    {"ArtClassroomCamera", &R::ArtClassroom, &R::ArtClassroomFbx, 20, 7.2f},
    {"ClassroomCamera", &R::Classroom, &R::ClassroomFbx, 20, 6.81f},
    {"AuditoriumCamera", &R::Auditorium, &R::AuditoriumFbx, 22, 10},
    {"SwimmingPoolCamera", &R::SwimmingPool, &R::SwimmingPoolFbx, 22, 10},
    {"LockerBathroomCamera", &R::LockerBathroom, &R::LockerBathroomFbx, 20, 10},
    {"LibraryCamera", &R::Library, &R::LibraryFbx, 22, 9},
    {"PlaygroundCamera", &R::Playground, &R::PlaygroundFbx, 15, 6},
};
// The library, row 8, is the one room object listed.
constexpr eng::Ref<eng::SceneObject> R::*kKeptOnMap[] = {&R::LibraryFbx};
}  // namespace

// Takes both tables above, so it must come after them.
const ChapterViews<R> R::kViews{kRooms, 0, kKeptOnMap};

}  // namespace game
