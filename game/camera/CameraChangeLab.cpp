/*
 * Sets out the Lab's ten views as a table of member pointers and builds kViews from it for the
 * chapter rig. Row order matters, because the switches in the header pick a view by number: the
 * time portal, last of the ten, is 9.
 */
#include "game/camera/CameraChangeLab.h"

namespace game {

namespace {
using R = CameraChangeLab;
// Room switch, camera, room object, start size, framing size.
constexpr RigView<R> kRooms[] = {
    {"OutsideCamera", &R::Outside, &R::OutsideFbx, 4, 9.52f},
    {"EntranceCamera", &R::Entrance, &R::EntranceFbx, 15, 9},
    {"Hallway1Camera", &R::Hallway1, &R::Hallway1Fbx, 14, 6},
    {"SelfServiceCanteenCamera", &R::SelfServiceCanteen, &R::SelfServiceCanteenFbx, 25, 12},
    {"PlayingRoomCamera", &R::PlayingRoom, &R::PlayingRoomFbx, 20, 11},
    {"ChemicalRoomCamera", &R::ChemicalRoom, &R::ChemicalRoomFbx, 22, 14},
    {"MicrobiologyRoomCamera", &R::MicrobiologyRoom, &R::MicroBiologyFbx, 18, 10},
    {"Hallway2Camera", &R::Hallway2, &R::Hallway2Fbx, 10, 4.5f},
    {"CloningRoomCamera", &R::CloningRoom, &R::CloningFbx, 25, 13},
    {"TimePortalCamera", &R::TimePortal, &R::TimePortalFbx, 25, 12},
};
// A separate list from kRooms, so reordering the rows above leaves it right.
constexpr eng::Ref<eng::SceneObject> R::*kKeptOnMap[] = {&R::EntranceFbx};
}  // namespace

// The tables are local to this file, so the definition has to be here and not in the header.
const ChapterViews<R> R::kViews{kRooms, 0, kKeptOnMap};

}  // namespace game
