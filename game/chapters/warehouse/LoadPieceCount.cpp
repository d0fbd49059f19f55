/*
 * Passes its start on to ScriptDataToSave and keeps no state.
 */
#include "game/chapters/warehouse/LoadPieceCount.h"

#include "game/save/ScriptDataToSave.h"

namespace game {

void LoadPieceCount::start() { ScriptDataToSave::loadAtPuzzleStart(); }

}  // namespace game
