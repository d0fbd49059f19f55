#include "game/online/GameOnlineCalls.h"

#include "game/online/Achievments.h"
#include "game/online/PlayGameServices.h"

namespace game {

void GameOnlineCalls::unlockAchievement(std::string_view chapterName) {
    if (Achievments* achievements = Achievments::achievmentsInstance.get()) achievements->Unlock(chapterName);
}

void GameOnlineCalls::chapterSelected() { PlayGameServices::chapterSelected = 1; }

}  // namespace game
