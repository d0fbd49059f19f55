/*
 * Gives the Lab rig a camera and a room object for each of ten views, and a switch for each that
 * calls showRoom with the view's number. The base class works on this class's own type, which is
 * how the table in kViews can point at the fields declared here.
 */
#pragma once
#include "engine/RegisteredInstance.h"
#include "game/camera/ChapterRig.h"

namespace game {

// The Lab chapter's viewpoint rig: a camera and an object for each room.
class CameraChangeLab : public ChapterRig<CameraChangeLab> {
public:
    // Set by the claim in setUp; the second text is for a second rig.
    static inline eng::RegisteredInstance<CameraChangeLab> camChangeLabInstance{
        "CameraChangeLab", "More than one instance of CameraChange found!"};
    static const ChapterViews<CameraChangeLab> kViews;

    eng::Ref<eng::Camera> Outside, Entrance, Hallway1, SelfServiceCanteen, PlayingRoom, ChemicalRoom,
        MicrobiologyRoom, Hallway2, CloningRoom, TimePortal;
    // Two names are shorter than their cameras': CloningRoom pairs with CloningFbx, and
    // MicrobiologyRoom with MicroBiologyFbx, which also has a capital B.
    eng::Ref<eng::SceneObject> OutsideFbx, EntranceFbx, Hallway1Fbx, SelfServiceCanteenFbx, PlayingRoomFbx,
        ChemicalRoomFbx, MicroBiologyFbx, Hallway2Fbx, CloningFbx, TimePortalFbx;
    EQ_FIELDS_EXTENDING(CameraChangeLab, ChapterRig<CameraChangeLab>, Outside, OutsideFbx, Entrance,
                        EntranceFbx, Hallway1, Hallway1Fbx, SelfServiceCanteen, SelfServiceCanteenFbx,
                        PlayingRoom, PlayingRoomFbx, ChemicalRoom, ChemicalRoomFbx, MicrobiologyRoom,
                        MicroBiologyFbx, Hallway2, Hallway2Fbx, CloningRoom, CloningFbx, TimePortal,
                        TimePortalFbx)

    void setUp() override { camChangeLabInstance.claim(*this); }

    // These numbers are positions in kRooms. The two hallways are 2 and 7, not neighbours, so
    // check the table before changing one.
    void OutsideCamera() { showRoom(0); }
    void EntranceCamera() { showRoom(1); }
    void Hallway1Camera() { showRoom(2); }
    void SelfServiceCanteenCamera() { showRoom(3); }
    void PlayingRoomCamera() { showRoom(4); }
    void ChemicalRoomCamera() { showRoom(5); }
    void MicrobiologyRoomCamera() { showRoom(6); }
    void Hallway2Camera() { showRoom(7); }
    void CloningRoomCamera() { showRoom(8); }
    void TimePortalCamera() { showRoom(9); }
};

}  // namespace game
