#pragma once
// Swaps the tape that slid into the radio for its resting copy, whose label
// can be read, once the cassette drop has played. It sits outside the rooms,
// so the drop reaches it wherever the player stands. The first instance is
// the registered one (DropAnimation::cassetteChangeInstance); later ones are
// ignored without a word.
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "game/inventory/DropAnimation.h"

namespace game {

class CassetteChange : public DropAnimation {
public:
    eng::Ref<eng::SceneObject> original, dublicate;
    EQ_FIELDS(CassetteChange, original, dublicate)

    void setUp() override;
    void startFromDrop() override { hide(); }

    void hide();
};

}  // namespace game
