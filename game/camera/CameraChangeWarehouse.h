/*
 * Gives the Warehouse chapter its room switches on top of ChapterRig. Each switch forwards a row
 * number to showRoom, while the base supplies the opening view, access by index and the map view
 * from the same table. Door.cpp calls the switches through the static instance, which setUp must
 * have claimed first.
 */
#pragma once
#include "engine/RegisteredInstance.h"
#include "game/camera/ChapterRig.h"

namespace game {

// The Warehouse chapter's viewpoint rig: a camera and an object for each room.
class CameraChangeWarehouse : public ChapterRig<CameraChangeWarehouse> {
public:
    static inline eng::RegisteredInstance<CameraChangeWarehouse> camChangeWarehouseInstance{
        "CameraChangeWarehouse", "More than one instance of CameraChange found!"};
    // Defined in the .cpp file, where the member pointers in its rows refer to the fields below.
    static const ChapterViews<CameraChangeWarehouse> kViews;

    eng::Ref<eng::Camera> Outside, SecurityRoom, PackingRoom, WeighingRoom, MachinesRoom, Dock,
        ShipControlRoom, Storage;
    eng::Ref<eng::SceneObject> OutsideFbx, SecurityFbx, PackingFbx, WeighingFbx, MachinesFbx, DockFbx,
        ShipControlFbx, StorageFbx;
    EQ_FIELDS_EXTENDING(CameraChangeWarehouse, ChapterRig<CameraChangeWarehouse>, Outside, OutsideFbx,
                        SecurityRoom, SecurityFbx, PackingRoom, PackingFbx, WeighingRoom, WeighingFbx,
                        MachinesRoom, MachinesFbx, Dock, DockFbx, ShipControlRoom, ShipControlFbx, Storage,
                        StorageFbx)

    void setUp() override { camChangeWarehouseInstance.claim(*this); }

    // The number selects a row of kRooms, not a field: ShipControlCamera passes 6 and so gets the
    // ShipControlRoom camera with ShipControlFbx.
    void OutsideCamera() { showRoom(0); }
    void SecurityCamera() { showRoom(1); }
    void PackingRoomCamera() { showRoom(2); }
    void WeighingRoomCamera() { showRoom(3); }
    void MachinesRoomCamera() { showRoom(4); }
    void DockCamera() { showRoom(5); }
    void ShipControlCamera() { showRoom(6); }
    void StorageRoomCamera() { showRoom(7); }
};

}  // namespace game
