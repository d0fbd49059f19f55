#include "game/chapters/warehouse/PhoneDial.h"

#include <algorithm>

#include "game/audio/AudioManager.h"
#include "game/chapters/warehouse/PhoneDial1.h"
#include "game/chapters/warehouse/PhoneDial2.h"
#include "game/chapters/warehouse/ShipAudio.h"
#include "game/interaction/PuzzleSteps.h"

namespace game {

template <typename Self>
void PhoneDial<Self>::onTapDown() {
    playSound("Landline");
    if (phoneCount < 0 || phoneCount >= kHistory) phoneCount = 0;  // a count set from outside starts over
    phone[static_cast<std::size_t>(phoneCount)] = number;
    ++phoneCount;
    if (phoneCount > 2 && std::equal(Self::kNumber.begin(), Self::kNumber.end(), phone.begin() + (phoneCount - 3))) {
        playSound("Digital Button 2");
        ShipAudio::i[Self::kSpeakerSlot] = 2;
        steps::show(numbersCollider, *this, std::string(Self::kClassName) + ".numbersCollider", false);
    }
    // The last two digits go to the front with the count, so a number dialled
    // across the fall-back is still the last three digits dialled.
    if (phoneCount > kFallBackFrom) {
        phone[0] = phone[static_cast<std::size_t>(phoneCount - 2)];
        phone[1] = phone[static_cast<std::size_t>(phoneCount - 1)];
        phoneCount = 2;
    }
}

template class PhoneDial<PhoneDial1>;
template class PhoneDial<PhoneDial2>;

}  // namespace game
