/*
 * Moves pieces in and out of a square and keeps the board's shared table in step. The selection is
 * static, so each square reads the same selected piece, while the held piece and its way home
 * belong to the square. take() and release() both write the table through writeSlot(), and the
 * answer is compared only after a placing tap.
 */
#include "game/chapters/warehouse/DragDrop.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "game/audio/AudioManager.h"
#include "game/chapters/warehouse/PieceColor.h"

namespace game {

void DragDrop::onTapDown() {
    playSound("Electricity");
    ColliderPos = transform().localPosition();
    // A tap on a full square with a piece selected, or on an empty one with none, only plays the
    // sound and reads the position.
    if (inCollider == 0 && selectedPiece == 1) {
        if (eng::SceneObject* piece = currentSelection.get()) take(*piece);
        // The table has 12 slots, so the end is given as begin() + 9 to compare slots 1 to 8
        // alone.
        if (std::equal(wireSquarePos.begin() + 1, wireSquarePos.begin() + 9, kAnswer.begin() + 1)) {
            playSound("Light Button");
            if (PieceColor* finish = PieceColor::pieceColorInstance.get()) finish->ChangeColor();
        }
    } else if (inCollider == 1 && selectedPiece == 0) {
        if (eng::SceneObject* piece = classGameobject.get()) eng::tween::localMove(*piece, oldTransform, 1);
        release();
    }
}

void DragDrop::take(eng::SceneObject& piece) {
    oldTransform = currentTransform;
    // A piece picked up from another square leaves it, and keeps its way home.
    for (DragDrop* square : world().findAll<DragDrop>()) {
        // Moving a piece from square 3 to square 5 sets slot 3 to 0 before slot 5 gets the piece's
        // number, so no piece counts twice.
        if (square == this || square->inCollider != 1 || square->classGameobject.get() != &piece) continue;
        oldTransform = square->oldTransform;
        square->release();
    }
    classGameobject = &piece;
    writeSlot(pieceNumber);
    // The square's local position becomes the piece's local goal, so both must be measured in the
    // same parent space.
    eng::tween::localMove(piece, ColliderPos, 1);
    inCollider = 1;
    selectedPiece = 0;
}

void DragDrop::release() {
    inCollider = 0;
    classGameobject = {};
    writeSlot(0);
}

void DragDrop::writeSlot(int piece) {
    if (colliderPos >= 1 && colliderPos <= 8) {
        wireSquarePos[static_cast<std::size_t>(colliderPos)] = piece;
        return;
    }
    eng::log::error("DragDrop on '" + object().path() + "' has colliderPos " + std::to_string(colliderPos) +
                    ", not 1 to 8; the square holds the piece but counts for no place");
}

}  // namespace game
