/*
 * Stores the tapped piece's number, object and local position in DragDrop's shared values, so a
 * later tap replaces the earlier selection.
 */
#include "game/chapters/warehouse/Piece.h"

#include "game/audio/AudioManager.h"
#include "game/chapters/warehouse/DragDrop.h"

namespace game {

void Piece::onTapDown() {
    playSound("Normal Button");
    DragDrop::pieceNumber = pieceNo;
    DragDrop::currentSelection = &object();
    DragDrop::currentTransform = transform().localPosition();
    DragDrop::selectedPiece = 1;
}

}  // namespace game
