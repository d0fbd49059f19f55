#pragma once
#include "engine/Fields.h"
#include "engine/RegisteredInstance.h"
#include "game/camera/ViewRig.h"

namespace game {

// The older six-room rig: it switches rooms by enabling their cameras, not by
// showing room objects.
class CameraChange : public ViewRig {
public:
    static inline eng::RegisteredInstance<CameraChange> camChangeInstance{
        "CameraChange", "More than one instance of CameraChange found!"};

    eng::Ref<eng::Camera> livingRoom, Bedroom, Dining, StudyRoom, Kitchen, Hallway;
    EQ_FIELDS(CameraChange, livingRoom, Bedroom, Dining, StudyRoom, Kitchen, Hallway)

    void setUp() override { camChangeInstance.claim(*this); }
    void start() override { LivingRoomCamera(); }

    void HomeCamera();  // every room camera off
    void LivingRoomCamera();
    void BedRoomCamera();
    void DiningCamera();
    void StudyRoomCamera();
    void KitchenCamera();
    void HallwayCamera();

private:
    void showCamera(std::size_t index);
};

}  // namespace game
