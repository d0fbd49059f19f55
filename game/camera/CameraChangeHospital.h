/*
 * Declares the fields and switches of the Hospital rig, while the view table that joins them is
 * defined in the source file. Each switch only passes a room number to showRoom in the base class,
 * which is given this class as its template argument.
 */
#pragma once
#include "engine/RegisteredInstance.h"
#include "game/camera/ChapterRig.h"

namespace game {

// The Hospital chapter's viewpoint rig: a camera and an object for each room.
class CameraChangeHospital : public ChapterRig<CameraChangeHospital> {
public:
    // Claimed in setUp, so code that looks the rig up here has to run after that.
    static inline eng::RegisteredInstance<CameraChangeHospital> camChangeHospitalInstance{
        "CameraChangeHospital", "More than one instance of CameraChange found!"};
    static const ChapterViews<CameraChangeHospital> kViews;

    eng::Ref<eng::Camera> Outside, Reception, Hallway1, MRIRoom, Hallway2, CommonWard, SurgeryRoom,
        DentalRoom, PrivateRoom;
    // The names don't all follow the cameras': MRIRoom goes with MRIFbx.
    eng::Ref<eng::SceneObject> OutsideFbx, ReceptionFbx, Hallway1Fbx, MRIFbx, Hallway2Fbx, CommonWardFbx,
        SurgeryRoomFbx, DentalRoomFbx, PrivateRoomFbx;
    EQ_FIELDS_EXTENDING(CameraChangeHospital, ChapterRig<CameraChangeHospital>, Outside, OutsideFbx,
                        Reception, ReceptionFbx, Hallway1, Hallway1Fbx, MRIRoom, MRIFbx, Hallway2,
                        Hallway2Fbx, CommonWard, CommonWardFbx, SurgeryRoom, SurgeryRoomFbx, DentalRoom,
                        DentalRoomFbx, PrivateRoom, PrivateRoomFbx)

    void setUp() override { camChangeHospitalInstance.claim(*this); }

    // The numbers follow the rows of kRooms, counted from 0, up to 8 for the private room. A row
    // put in the middle shifts the ones after it, and their numbers here must change too.
    void OutsideCamera() { showRoom(0); }
    void ReceptionCamera() { showRoom(1); }
    void Hallway1Camera() { showRoom(2); }
    void MRIRoomCamera() { showRoom(3); }
    void Hallway2Camera() { showRoom(4); }
    void CommonWardCamera() { showRoom(5); }
    void SurgeryRoomCamera() { showRoom(6); }
    void DentalRoomCamera() { showRoom(7); }
    void PrivateRoomCamera() { showRoom(8); }
};

}  // namespace game
