/*
 * Shows one of six rooms by running zoom on its camera and switching the others off. Each room
 * method passes a fixed index to showCamera, which finds the field, framing size and name in
 * kRooms; HomeCamera walks the same table.
 */
#include "game/camera/CameraChange.h"

namespace game {

namespace {
using R = CameraChange;
constexpr float kStartSize = 25;
struct RoomCamera {
    const char* operation;
    eng::Ref<eng::Camera> R::*camera;
    float frameSize;
};
// Row order is tied to the indexes in the room methods: 4 is the kitchen, framed at 12.
constexpr RoomCamera kRooms[] = {
    {"LivingRoomCamera", &R::livingRoom, 9.52f}, {"BedRoomCamera", &R::Bedroom, 10},
    {"DiningCamera", &R::Dining, 7.85f},         {"StudyRoomCamera", &R::StudyRoom, 8.3f},
    {"KitchenCamera", &R::Kitchen, 12},          {"HallwayCamera", &R::Hallway, 11},
};
}  // namespace

void CameraChange::showCamera(std::size_t index) {
    const RoomCamera& room = kRooms[index];
    eng::Camera* shown = (this->*room.camera).get();
    // The pointer is followed on zoom's word alone, so zoom must return false for an unset camera.
    if (zoom(this->*room.camera, kStartSize, 0.1f, room.frameSize, kClassName, room.operation)) shown->enabled = true;
    // Runs even when zoom fails, so the previous room's camera goes off either way.
    for (const RoomCamera& other : kRooms)
        if (eng::Camera* c = (this->*other.camera).get(); c && c != shown) c->enabled = false;
}

void CameraChange::HomeCamera() {
    for (const RoomCamera& room : kRooms)
        if (eng::Camera* c = (this->*room.camera).get()) c->enabled = false;
}

void CameraChange::LivingRoomCamera() { showCamera(0); }
void CameraChange::BedRoomCamera() { showCamera(1); }
void CameraChange::DiningCamera() { showCamera(2); }
void CameraChange::StudyRoomCamera() { showCamera(3); }
void CameraChange::KitchenCamera() { showCamera(4); }
void CameraChange::HallwayCamera() { showCamera(5); }

}  // namespace game
