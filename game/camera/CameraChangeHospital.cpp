/*
 * Describes the Hospital's nine views as data and hands them to the shared chapter rig through
 * kViews. The rows are pointers to members, so they name fields of the rig and hold no camera or
 * object themselves. Outside starts below its framing size (5 against 20), the rooms above theirs.
 */
#include "game/camera/CameraChangeHospital.h"

namespace game {

namespace {
using R = CameraChangeHospital;
// Room switch, camera, room object, start size, framing size.
constexpr RigView<R> kRooms[] = {
    {"OutsideCamera", &R::Outside, &R::OutsideFbx, 5, 20},
    {"ReceptionCamera", &R::Reception, &R::ReceptionFbx, 25, 11.5f},
    {"Hallway1Camera", &R::Hallway1, &R::Hallway1Fbx, 18, 6},
    {"MRIRoomCamera", &R::MRIRoom, &R::MRIFbx, 25, 12},
    {"Hallway2Camera", &R::Hallway2, &R::Hallway2Fbx, 15, 7.08f},
    {"CommonWardCamera", &R::CommonWard, &R::CommonWardFbx, 25, 11},
    {"SurgeryRoomCamera", &R::SurgeryRoom, &R::SurgeryRoomFbx, 18, 8},
    {"DentalRoomCamera", &R::DentalRoom, &R::DentalRoomFbx, 25, 10},
    {"PrivateRoomCamera", &R::PrivateRoom, &R::PrivateRoomFbx, 12, 5.5f},
};
// Two rooms are listed here; each entry must be a room object field, not a camera.
constexpr eng::Ref<eng::SceneObject> R::*kKeptOnMap[] = {&R::CommonWardFbx, &R::PrivateRoomFbx};
}  // namespace

const ChapterViews<R> R::kViews{kRooms, 0, kKeptOnMap};

}  // namespace game
