/*
 * Declares the Office rig: references filled in as fields, one shared instance, and ten switches
 * that differ only in the number they give showRoom. Which camera, object and sizes a number
 * stands for is settled by the table behind kViews.
 */
#pragma once
#include "engine/RegisteredInstance.h"
#include "game/camera/ChapterRig.h"

namespace game {

// The Office chapter's viewpoint rig: a camera and an object for each room.
class CameraChangeOffice : public ChapterRig<CameraChangeOffice> {
public:
    static inline eng::RegisteredInstance<CameraChangeOffice> camChangeOfficeInstance{
        "CameraChangeOffice", "More than one instance of CameraChange found!"};
    static const ChapterViews<CameraChangeOffice> kViews;

    // The entrance camera is EntranceRoom, though its switch is EntranceCamera and its object
    // EntranceFbx.
    eng::Ref<eng::Camera> Outside, EntranceRoom, ReceptionRoom, WorkingRoom, Hallway1, MeetingRoom,
        DirectorRoom, Hallway2, Washroom, StationeryRoom;
    eng::Ref<eng::SceneObject> OutsideFbx, EntranceFbx, ReceptionFbx, WorkingFbx, Hallway1Fbx, MeetingFbx,
        DirectorFbx, Hallway2Fbx, WashroomFbx, StationeryFbx;
    // A reference left out of this list would still compile, so a new room's camera and object
    // must both be added.
    EQ_FIELDS_EXTENDING(CameraChangeOffice, ChapterRig<CameraChangeOffice>, Outside, OutsideFbx, EntranceRoom,
                        EntranceFbx, ReceptionRoom, ReceptionFbx, WorkingRoom, WorkingFbx, Hallway1,
                        Hallway1Fbx, MeetingRoom, MeetingFbx, DirectorRoom, DirectorFbx, Hallway2,
                        Hallway2Fbx, Washroom, WashroomFbx, StationeryRoom, StationeryFbx)

    void setUp() override { camChangeOfficeInstance.claim(*this); }

    // Kept in step with kRooms by hand: the meeting room is 5 here and the sixth row there.
    void OutsideCamera() { showRoom(0); }
    void EntranceCamera() { showRoom(1); }
    void ReceptionRoomCamera() { showRoom(2); }
    void WorkingRoomCamera() { showRoom(3); }
    void Hallway1Camera() { showRoom(4); }
    void MeetingRoomCamera() { showRoom(5); }
    void DirectorRoomCamera() { showRoom(6); }
    void Hallway2Camera() { showRoom(7); }
    void WashroomCamera() { showRoom(8); }
    void StationeryRoomCamera() { showRoom(9); }
};

}  // namespace game
