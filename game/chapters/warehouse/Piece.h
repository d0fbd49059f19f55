#pragma once
// One of the wire board's eight numbered pieces: a tap selects it for the
// next square tapped (DragDrop).
#include "engine/Behaviour.h"
#include "engine/Fields.h"

namespace game {

class Piece : public eng::Behaviour {
public:
    int pieceNo = 0;  // the piece's number, 1 to 8
    EQ_FIELDS(Piece, pieceNo)

    void onTapDown() override;
};

}  // namespace game
