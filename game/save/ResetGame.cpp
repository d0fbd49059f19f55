#include "game/save/ResetGame.h"

#include <algorithm>
#include <cstddef>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "game/hints/ClueLog.h"
#include "game/save/ResetGameUI.h"
#include "game/save/SerializationManager.h"

namespace game {

void ResetGame::onTapDown() {
    if (auto* ui = ResetGameUI::resetGameUIInstance.get()) ui->ResetButton();
}

void ResetGame::ResetSaveGame() {
    std::size_t used = static_cast<std::size_t>(std::max(totalfiles, 0));
    if (used > fileSaveName.size()) {
        eng::log::warning(object().path() + ": ResetGame.totalfiles is " + std::to_string(totalfiles) + " but " +
                          std::to_string(fileSaveName.size()) + " save names are listed; those are deleted");
        used = fileSaveName.size();
    }
    // Delete skips a missing file and also takes a temporary a cut-short save left.
    for (std::size_t k = 0; k < used; ++k) SerializationManager::Delete(fileSaveName[k]);
    // What the player has seen goes with the progress it was seen in.
    ClueLog::forgetAll();
}

}  // namespace game
