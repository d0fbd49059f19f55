#pragma once
// What the two phones' number keys share: each key stores its digit in its
// phone's history; the phone's three-digit number as the last three digits
// dialled switches its ship speaker to the second message and hides the
// keypad's target. Each phone is a thin class (PhoneDial1, PhoneDial2) with
// its own history, count and names.
//
// A phone class (Self) provides:
//   static constexpr PhoneNames kNames;   its class-wide values' names
//   static constexpr std::array<int, 3> kNumber;   oldest digit first
//   static constexpr int kSpeakerSlot;    its slot in ShipAudio.i
#include <array>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/ClassValues.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace game {

struct PhoneNames {
    std::string_view phone, phoneCount;
};

template <typename Self>
class PhoneDial : public eng::Behaviour {
public:
    static constexpr int kHistory = 100;
    static constexpr int kFallBackFrom = 98;  // a count above this carries the last two digits to the front

    static inline std::array<int, kHistory> phone{};
    static inline int phoneCount = 0;  // the slot the next digit writes
    using ClassValuesOwner = Self;
    static void describeClassValues(eng::ClassValues& values) {
        const std::string prefix = std::string(Self::kClassName) + ".";
        values.add(prefix + std::string(Self::kNames.phone), &phone);
        values.add(prefix + std::string(Self::kNames.phoneCount), &phoneCount);
    }

    int number = 0;                              // the key's digit
    eng::Ref<eng::SceneObject> numbersCollider;  // the keypad's target, hidden once the number is right
    EQ_FIELDS(PhoneDial, number, numbersCollider)

    void onTapDown() override;
};

}  // namespace game
