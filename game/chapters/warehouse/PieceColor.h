#pragma once
// The wire board's finish: once the squares hold the right pieces, the pieces
// take their finished look, go dead with the squares, the board's lamp lights
// and the tip can be tapped.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/RegisteredInstance.h"
#include "engine/Renderer.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"

namespace game {

class PieceColor : public eng::Behaviour {
public:
    static inline eng::RegisteredInstance<PieceColor> pieceColorInstance{
        "PieceColor", "More than one instance of pieceColorInstance found!"};

    std::vector<eng::Ref<eng::SceneObject>> pieces;    // the eight pieces
    std::vector<eng::Ref<eng::SceneObject>> posPiece;  // the eight squares
    eng::Ref<eng::SceneObject> pointLight;             // shown when finished
    eng::Ref<eng::SceneObject> tip;                    // its collider comes on when finished
    eng::Material finalMaterial;                       // the finished look of a piece's front
    std::vector<eng::Material> mat;                    // the finished material list, built at start
    EQ_FIELDS(PieceColor, pieces, posPiece, pointLight, tip, finalMaterial, mat)

    void setUp() override { pieceColorInstance.claim(*this); }
    void start() override;

    void ChangeColor() { startRoutine(Finish()); }

private:
    eng::Routine Finish();
};

}  // namespace game
