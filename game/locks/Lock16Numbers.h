#pragma once
// A key of the sixteen-number lock (tag "Num Button", or the "Back Button").
#include <array>

#include "engine/ClassValues.h"
#include "engine/SceneRules.h"
#include "game/locks/KeypadButton.h"

namespace game {

class Lock16Numbers : public KeypadButton<Lock16Numbers, int, 16> {
public:
    using Base = KeypadButton<Lock16Numbers, int, 16>;

    // The digits typed so far, shared by every sixteen-number lock.
    static inline int pos1value16 = 0, pos2value16 = 0, pos3value16 = 0, pos4value16 = 0, pos5value16 = 0,
                      pos6value16 = 0, pos7value16 = 0, pos8value16 = 0, pos9value16 = 0, pos10value16 = 0,
                      pos11value16 = 0, pos12value16 = 0, pos13value16 = 0, pos14value16 = 0, pos15value16 = 0,
                      pos16value16 = 0;
    EQ_CLASS_VALUES(Lock16Numbers, pos1value16, pos2value16, pos3value16, pos4value16, pos5value16, pos6value16,
                    pos7value16, pos8value16, pos9value16, pos10value16, pos11value16, pos12value16, pos13value16,
                    pos14value16, pos15value16, pos16value16)

    eng::Ref<eng::Renderer> Pos1, Pos2, Pos3, Pos4, Pos5, Pos6, Pos7, Pos8, Pos9, Pos10, Pos11, Pos12, Pos13, Pos14,
        Pos15, Pos16;  // the display
    EQ_FIELDS_EXTENDING(Lock16Numbers, Base, Pos1, Pos2, Pos3, Pos4, Pos5, Pos6, Pos7, Pos8, Pos9, Pos10, Pos11,
                        Pos12, Pos13, Pos14, Pos15, Pos16)

    static void describeRules(eng::Rules<Lock16Numbers>& rules) { rules.servesTag("Num Button"); }

    static int& counter();
    static std::array<Typed*, 16> typed();
    std::array<eng::Ref<eng::Renderer>*, 16> positions();

    // The last position is erased to 10, not 0: a code ending in 0 then needs
    // that digit typed again.
    static int cleared(int position);
};

}  // namespace game
