#pragma once
// One of the wire board's eight numbered squares. A tap with a piece selected
// puts the piece in the empty square; a tap with none selected takes the
// square's piece back out to where it was picked from. Squares 1..8 holding
// pieces 2, 3, 5, 8, 1, 4, 6, 7 finish the board (PieceColor).
#include <array>

#include "engine/Behaviour.h"
#include "engine/ClassValues.h"
#include "engine/Fields.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace game {

class DragDrop : public eng::Behaviour {
public:
    static constexpr std::array<int, 9> kAnswer{0, 2, 3, 5, 8, 1, 4, 6, 7};

    // The selected piece; slot n of wireSquarePos: the piece in square n (0 for none).
    static inline eng::Ref<eng::SceneObject> currentSelection;
    static inline eng::Vec3 currentTransform{};
    static inline int selectedPiece = 0;
    static inline int pieceNumber = 0;
    static inline std::array<int, 12> wireSquarePos{};
    EQ_CLASS_VALUES(DragDrop, currentSelection, selectedPiece, pieceNumber, wireSquarePos)

    int colliderPos = 0;                        // the square's slot in wireSquarePos, 1 to 8
    int inCollider = 0;                         // 1 while the square holds a piece
    eng::Ref<eng::SceneObject> classGameobject;  // the piece it holds
    eng::Vec3 oldTransform{};                   // where that piece goes back to
    eng::Vec3 ColliderPos{};                    // the square's own place, read on each tap
    EQ_FIELDS(DragDrop, colliderPos, inCollider, classGameobject, oldTransform, ColliderPos)

    void onTapDown() override;

private:
    void take(eng::SceneObject& piece);
    void release();
    void writeSlot(int piece);
};

}  // namespace game
