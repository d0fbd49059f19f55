#include "game/online/GameOnlineCalls.h"

#include "game/online/PlayGameServices.h"

namespace game {

void GameOnlineCalls::unlockAchievement(std::string_view chapterName) {
    // Most chapters end far from the menu that holds the achievements.
    if (Achievments::achievmentsInstance.exists())
        Achievments::achievmentsInstance.get()->Unlock(chapterName);
    else
        configured_.Unlock(chapterName);
}

void GameOnlineCalls::chapterSelected() { PlayGameServices::chapterSelected = 1; }

}  // namespace game
