#pragma once
// One of the ship's speakers: a tap plays its first message until its phone's
// number has been dialled, and its second message after.
#include <array>
#include <string>

#include "engine/Behaviour.h"
#include "engine/ClassValues.h"
#include "engine/Fields.h"

namespace game {

class ShipAudio : public eng::Behaviour {
public:
    // Per speaker slot: 1 plays audioName1, 2 audioName2. Slot 1 is line 1's,
    // slot 2 line 2's; slot 0 is never read. Saved.
    static inline std::array<int, 3> i{1, 1, 1};
    EQ_CLASS_VALUES(ShipAudio, i)

    std::string audioName1, audioName2;  // the sounds before and after the number
    int phoneNumber = 0;                 // the speaker's slot in i
    EQ_FIELDS(ShipAudio, audioName1, audioName2, phoneNumber)

    void start() override;
    void onTapDown() override;
};

}  // namespace game
