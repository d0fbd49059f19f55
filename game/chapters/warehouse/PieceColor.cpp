#include "game/chapters/warehouse/PieceColor.h"

#include "game/camera/Required.h"
#include "game/interaction/PuzzleSteps.h"

namespace game {

void PieceColor::start() {
    // The first piece's list with its front (entry 1) finished. A list of one
    // material paints the front with it too, so it is grown to two first.
    const eng::SceneObject* first = pieces.empty() ? nullptr : pieces.front().get();
    const eng::Renderer* look = first ? first->get<eng::Renderer>() : nullptr;
    if (!look) {
        reportUnset(*this, "PieceColor.pieces[0] (a piece with a renderer)");
        return;
    }
    mat = look->materials;
    if (mat.empty()) mat.push_back(eng::Material{});
    if (mat.size() < 2) mat.push_back(mat.front());
    mat[1] = finalMaterial;
}

eng::Routine PieceColor::Finish() {
    co_await eng::Wait(1);
    for (const auto& piece : pieces) {
        if (eng::SceneObject* p = piece.get())
            if (auto* renderer = p->get<eng::Renderer>(); renderer && !mat.empty()) renderer->materials = mat;
        steps::setCollider(piece, *this, "PieceColor.pieces", false);
    }
    for (const auto& square : posPiece) steps::setCollider(square, *this, "PieceColor.posPiece", false);
    co_await eng::Wait(2);
    steps::show(pointLight, *this, "PieceColor.pointLight", true);
    steps::setCollider(tip, *this, "PieceColor.tip", true);
}

}  // namespace game
