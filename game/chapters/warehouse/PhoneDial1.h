#pragma once
// A number key of the ship's line 1 phone: 3 1 4 switches ship speaker 1 to its
// second message.
#include "game/chapters/warehouse/PhoneDial.h"

namespace game {

class PhoneDial1 : public PhoneDial<PhoneDial1> {
public:
    static constexpr PhoneNames kNames{"phone1", "phone1Count"};
    static constexpr std::array<int, 3> kNumber{3, 1, 4};
    static constexpr int kSpeakerSlot = 1;
    EQ_FIELDS_EXTENDING(PhoneDial1, PhoneDial<PhoneDial1>)
};

extern template class PhoneDial<PhoneDial1>;

}  // namespace game
