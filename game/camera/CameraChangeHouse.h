/*
 * Holds the House rig's scene references and its seven room switches, which hand a fixed number to
 * the base class's showRoom. The switches are also registered as operations, so they can be called
 * by name as well as from code.
 */
#pragma once
#include "engine/Operations.h"
#include "engine/RegisteredInstance.h"
#include "game/camera/ChapterRig.h"

namespace game {

// The House chapter's viewpoint rig: a camera and an object for each room.
class CameraChangeHouse : public ChapterRig<CameraChangeHouse> {
public:
    static inline eng::RegisteredInstance<CameraChangeHouse> camChangeHouseInstance{
        "CameraChangeHouse", "More than one instance of camChangeHouseInstance found!"};
    // Defined in the source file, beside the room table it is built from.
    static const ChapterViews<CameraChangeHouse> kViews;

    eng::Ref<eng::Camera> Outside, LivingRoom, Hallway, BedRoom, Dining, Kitchen, StudyRoom;
    eng::Ref<eng::SceneObject> OutsideFbx, LivingRoomFbx, HallwayFbx, BedRoomFbx, DiningFbx, KitchenFbx,
        StudyRoomFbx;
    // Each camera is followed by its room object, and the base class is named so that its own
    // fields are kept.
    EQ_FIELDS_EXTENDING(CameraChangeHouse, ChapterRig<CameraChangeHouse>, Outside, OutsideFbx, LivingRoom,
                        LivingRoomFbx, Hallway, HallwayFbx, BedRoom, BedRoomFbx, Dining, DiningFbx, Kitchen,
                        KitchenFbx, StudyRoom, StudyRoomFbx)

    void setUp() override { camChangeHouseInstance.claim(*this); }

    // Numbers match the rows of kRooms: 0 is outside, 5 the kitchen. A new room needs a row, a
    // switch with that row's number, and a place in the operations list below.
    void OutsideCamera() { showRoom(0); }
    void LivingRoomCamera() { showRoom(1); }
    void HallwayCamera() { showRoom(2); }
    void BedRoomCamera() { showRoom(3); }
    void DiningCamera() { showRoom(4); }
    void KitchenCamera() { showRoom(5); }
    void StudyRoomCamera() { showRoom(6); }
    // By name, for the tools that visit every room (eq_look).
    EQ_OPERATIONS(CameraChangeHouse, OutsideCamera, LivingRoomCamera, HallwayCamera, BedRoomCamera, DiningCamera,
                  KitchenCamera, StudyRoomCamera)
};

}  // namespace game
