/*
 * Adds the chapter's component types to the registry passed in, with one addComponent call per
 * concrete class and no conditions. A new class needs its include above and its own call below.
 */
#include "engine/ClassRegistry.h"
#include "game/chapters/warehouse/CheckPacking.h"
#include "game/chapters/warehouse/DisableClip.h"
#include "game/chapters/warehouse/DragDrop.h"
#include "game/chapters/warehouse/ForkliftMove.h"
#include "game/chapters/warehouse/LoadPieceCount.h"
#include "game/chapters/warehouse/MachineStart.h"
#include "game/chapters/warehouse/Pack2.h"
#include "game/chapters/warehouse/Pack3.h"
#include "game/chapters/warehouse/Pack4.h"
#include "game/chapters/warehouse/PackArrow2.h"
#include "game/chapters/warehouse/PackArrow3.h"
#include "game/chapters/warehouse/PackArrow4.h"
#include "game/chapters/warehouse/PackingRoom.h"
#include "game/chapters/warehouse/PackingRoomArrow.h"
#include "game/chapters/warehouse/PhoneDial1.h"
#include "game/chapters/warehouse/PhoneDial2.h"
#include "game/chapters/warehouse/Piece.h"
#include "game/chapters/warehouse/PieceColor.h"
#include "game/chapters/warehouse/ShipAudio.h"
#include "game/chapters/warehouse/VideoChange.h"
#include "game/chapters/warehouse/WarehouseResetStatic.h"
#include "game/chapters/warehouse/WeighingLight.h"
#include "game/chapters/warehouse/WheelRotation.h"
#include "game/chapters/warehouse/Zoom.h"

namespace game {

// The Warehouse chapter's classes scene files may name.
void registerWarehouseClasses(eng::ClassRegistry& registry) {
    // Lane 1's box is listed as the concrete PackingRoom, because its base PackingLaneBox is a
    // template that takes the box class as its argument.
    registry.addComponent<PackingRoom>();
    registry.addComponent<Pack2>();
    registry.addComponent<Pack3>();
    registry.addComponent<Pack4>();
    // PackingRoomArrow names PackingRoom as its Box and is named by it as its Arrow, so lane 1
    // needs both types listed.
    registry.addComponent<PackingRoomArrow>();
    registry.addComponent<PackArrow2>();
    registry.addComponent<PackArrow3>();
    registry.addComponent<PackArrow4>();
    registry.addComponent<CheckPacking>();
    // Piece writes its selection into DragDrop's class-wide values, so the two belong together on
    // the board.
    registry.addComponent<Piece>();
    registry.addComponent<DragDrop>();
    registry.addComponent<PieceColor>();
    registry.addComponent<WarehouseResetStatic>();
    registry.addComponent<LoadPieceCount>();
    registry.addComponent<WheelRotation>();
    registry.addComponent<MachineStart>();
    registry.addComponent<ForkliftMove>();
    registry.addComponent<WeighingLight>();
    // Each phone is its own type because the history and count are statics of PhoneDial<Self>:
    // keys of one class share them, and the two lines stay apart.
    registry.addComponent<PhoneDial1>();
    registry.addComponent<PhoneDial2>();
    registry.addComponent<ShipAudio>();
    registry.addComponent<VideoChange>();
    registry.addComponent<DisableClip>();
    registry.addComponent<Zoom>();
}

}  // namespace game
