#pragma once
// A number key of the ship's line 2 phone: 9 6 2 switches ship speaker 2 to its
// second message.
#include "game/chapters/warehouse/PhoneDial.h"

namespace game {

class PhoneDial2 : public PhoneDial<PhoneDial2> {
public:
    static constexpr PhoneNames kNames{"phone2", "phone2Count"};
    static constexpr std::array<int, 3> kNumber{9, 6, 2};
    static constexpr int kSpeakerSlot = 2;
    EQ_FIELDS_EXTENDING(PhoneDial2, PhoneDial<PhoneDial2>)
};

extern template class PhoneDial<PhoneDial2>;

}  // namespace game
