/*
 * Turns the chapter number into a call on that chapter's camera rig, reached through the rig's own
 * registered instance.
 */
#include "game/flow/MapShow.h"

#include "game/camera/CameraChangeHospital.h"
#include "game/camera/CameraChangeHouse.h"
#include "game/camera/CameraChangeLab.h"
#include "game/camera/CameraChangeOffice.h"
#include "game/camera/CameraChangeSchool.h"
#include "game/camera/CameraChangeWarehouse.h"

namespace game {

namespace {
// The rigs are separate types, each with its own instance holder, so a template serves them all; a
// type used here must have MapCamera(). With no rig registered, the view stays as it is.
template <typename Rig>
void showMapOf(eng::RegisteredInstance<Rig>& rig) {
    if (Rig* r = rig.get()) r->MapCamera();
}
}  // namespace

void MapShow::Show() {
    switch (chapterNumber) {
        case 1: showMapOf(CameraChangeHouse::camChangeHouseInstance); break;
        case 2: showMapOf(CameraChangeLab::camChangeLabInstance); break;
        case 3: showMapOf(CameraChangeSchool::camChangeSchoolInstance); break;
        case 4: showMapOf(CameraChangeOffice::camChangeOfficeInstance); break;
        case 5: showMapOf(CameraChangeWarehouse::camChangeWarehouseInstance); break;
        case 6: showMapOf(CameraChangeHospital::camChangeHospitalInstance); break;
        default: break;
    }
}

}  // namespace game
