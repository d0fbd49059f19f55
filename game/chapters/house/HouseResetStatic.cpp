/*
 * Resets the class-wide chair, guitar, knob and TV values in one start call, leaving slot 0 of
 * each array as it is.
 */
#include "game/chapters/house/HouseResetStatic.h"

#include <algorithm>

#include "game/chapters/house/ChairPattern.h"
#include "game/chapters/house/GuitarCheck.h"
#include "game/chapters/house/KnobCheck.h"
#include "game/chapters/house/TVPin.h"

namespace game {

void HouseResetStatic::start() {
    ChairPattern::done = 0;
    std::fill(ChairPattern::chairPos.begin() + 1, ChairPattern::chairPos.end(), 1);
    GuitarCheck::count = 0;
    GuitarCheck::done = 0;
    KnobCheck::done = 0;
    std::fill(KnobCheck::knobValue.begin() + 1, KnobCheck::knobValue.end(), 1);
    // No digit of the TV code is 0, so a wheel that hasn't been tapped can't match.
    std::fill(TVPin::tvPin.begin() + 1, TVPin::tvPin.end(), 0);
}

}  // namespace game
