/*
 * Holds the room table behind the Warehouse rig. showRoom picks a row by its index, so the row
 * order must match the numbers in the header: DockCamera calls showRoom(5), and its row is the
 * sixth.
 */
#include "game/camera/CameraChangeWarehouse.h"

namespace game {

namespace {
using R = CameraChangeWarehouse;
// Room switch, camera, room object, start size, framing size.
constexpr RigView<R> kRooms[] = {
    {"OutsideCamera", &R::Outside, &R::OutsideFbx, 2, 15},
    {"SecurityCamera", &R::SecurityRoom, &R::SecurityFbx, 20, 11},
    {"PackingRoomCamera", &R::PackingRoom, &R::PackingFbx, 17, 9},
    {"WeighingRoomCamera", &R::WeighingRoom, &R::WeighingFbx, 20, 8},
    {"MachinesRoomCamera", &R::MachinesRoom, &R::MachinesFbx, 22, 10},
    {"DockCamera", &R::Dock, &R::DockFbx, 25, 10},
    {"ShipControlCamera", &R::ShipControlRoom, &R::ShipControlFbx, 22, 7},
    {"StorageRoomCamera", &R::Storage, &R::StorageFbx, 18, 10},
};
// MapCamera skips the object listed here when it switches the room objects off.
constexpr eng::Ref<eng::SceneObject> R::*kKeptOnMap[] = {&R::StorageFbx};
}  // namespace

// The table is held as spans, which do not own their rows, so both arrays need static storage.
const ChapterViews<R> R::kViews{kRooms, 0.1f, kKeptOnMap};

}  // namespace game
