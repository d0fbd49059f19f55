/*
 * Calls at start the same saved-value loader that LockerObjects and MorseCode use.
 */
#include "game/chapters/school/LoadBookCount.h"

#include "game/save/ScriptDataToSave.h"

namespace game {

void LoadBookCount::start() { ScriptDataToSave::loadAtPuzzleStart(); }

}  // namespace game
