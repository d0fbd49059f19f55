/*
 * Lists the House's seven views, each joining a switch name to a camera field, a room object field
 * and two sizes, and passes the list to the chapter rig as kViews. Outside starts at 2 and is
 * framed at 8.1; the rooms start above their framing size.
 */
#include "game/camera/CameraChangeHouse.h"

namespace game {

namespace {
using R = CameraChangeHouse;
// Room switch, camera, room object, start size, framing size.
constexpr RigView<R> kRooms[] = {
    {"OutsideCamera", &R::Outside, &R::OutsideFbx, 2, 8.1f},
    {"LivingRoomCamera", &R::LivingRoom, &R::LivingRoomFbx, 15, 10},
    {"HallwayCamera", &R::Hallway, &R::HallwayFbx, 25, 12},
    {"BedRoomCamera", &R::BedRoom, &R::BedRoomFbx, 22, 10.5f},
    {"DiningCamera", &R::Dining, &R::DiningFbx, 20, 8.5f},
    {"KitchenCamera", &R::Kitchen, &R::KitchenFbx, 25, 13},
    {"StudyRoomCamera", &R::StudyRoom, &R::StudyRoomFbx, 14, 9},
};
// The bedroom is the one entry here, though it is row 3 of kRooms.
constexpr eng::Ref<eng::SceneObject> R::*kKeptOnMap[] = {&R::BedRoomFbx};
}  // namespace

const ChapterViews<R> R::kViews{kRooms, 0, kKeptOnMap};

}  // namespace game
