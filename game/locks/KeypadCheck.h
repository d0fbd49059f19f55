#pragma once
// What the enter keys of the five keypad members share: comparing the typed
// values with the code, and the steps a right code may take. Each member's
// CheckPin chooses which steps, in which order.
//
// A member (Self) provides code(): pointers to its expected values, position 1
// first, one for each of Button's typed values.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "game/audio/AudioManager.h"
#include "game/locks/Unlock.h"

namespace game {

template <typename Self, typename Button>
class KeypadCheck : public eng::Behaviour {
public:
    int UnlockNumber = 0;  // the unlock effect a right code runs
    EQ_FIELDS(KeypadCheck, UnlockNumber)

protected:
    // Every position holds its expected value; an untyped keyboard position
    // equals no letter.
    bool codeEntered() {
        const auto typed = Button::typed();
        const auto code = static_cast<Self*>(this)->code();
        for (std::size_t p = 0; p < typed.size(); ++p)
            if (!(*typed[p] == *code[p])) return false;
        return true;
    }

    void unlock() { runUnlockEffect(UnlockNumber); }

    // For the members that solve once per visit.
    void unlockOnce(int& guard) {
        if (guard != 0) return;
        unlock();
        guard = 1;
    }

    void showAfterDone(const eng::Ref<eng::SceneObject>& afterDone) {
        if (afterDone)
            afterDone->setActive(true);
        else
            eng::log::error(std::string(Self::kClassName) + " on '" + object().path() + "' has no afterDone to show");
    }
};

}  // namespace game
