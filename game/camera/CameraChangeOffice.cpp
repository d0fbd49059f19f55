/*
 * Supplies the chapter rig with the Office's ten views. Each row joins the name of a switch to the
 * fields and sizes it works with, and the row's position is the number that switch passes to
 * showRoom. Outside goes from 1 to 6, while the other rows start larger than they are framed.
 */
#include "game/camera/CameraChangeOffice.h"

namespace game {

namespace {
using R = CameraChangeOffice;
// Room switch, camera, room object, start size, framing size.
constexpr RigView<R> kRooms[] = {
    {"OutsideCamera", &R::Outside, &R::OutsideFbx, 1, 6},
    {"EntranceCamera", &R::EntranceRoom, &R::EntranceFbx, 15, 6.5f},
    {"ReceptionRoomCamera", &R::ReceptionRoom, &R::ReceptionFbx, 15, 7},
    {"WorkingRoomCamera", &R::WorkingRoom, &R::WorkingFbx, 20, 7},
    {"Hallway1Camera", &R::Hallway1, &R::Hallway1Fbx, 18, 7},
    {"MeetingRoomCamera", &R::MeetingRoom, &R::MeetingFbx, 20, 8},
    {"DirectorRoomCamera", &R::DirectorRoom, &R::DirectorFbx, 25, 8},
    {"Hallway2Camera", &R::Hallway2, &R::Hallway2Fbx, 20, 7},
    {"WashroomCamera", &R::Washroom, &R::WashroomFbx, 25, 14},
    {"StationeryRoomCamera", &R::StationeryRoom, &R::StationeryFbx, 12, 4.5f},
};
// Holds the stationery room alone, the last row of kRooms.
constexpr eng::Ref<eng::SceneObject> R::*kKeptOnMap[] = {&R::StationeryFbx};
}  // namespace

const ChapterViews<R> R::kViews{kRooms, 0, kKeptOnMap};

}  // namespace game
