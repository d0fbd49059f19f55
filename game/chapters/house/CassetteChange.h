#pragma once
// Swaps the tape that slid into the radio for its resting copy, whose label
// can be read, once the cassette drop has played. It sits outside the rooms,
// so the drop reaches it wherever the player stands.
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/RegisteredInstance.h"
#include "engine/SceneObject.h"

namespace game {

class CassetteChange : public eng::Behaviour {
public:
    // The first instance is kept; later ones are ignored without a word.
    static inline eng::RegisteredInstance<CassetteChange> cassetteChangeInstance{"CassetteChange", ""};

    eng::Ref<eng::SceneObject> original, dublicate;
    EQ_FIELDS(CassetteChange, original, dublicate)

    void setUp() override;
    bool invoke(std::string_view operation, float value) override;

    void hide();
};

}  // namespace game
