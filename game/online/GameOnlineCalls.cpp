#include "game/online/GameOnlineCalls.h"

#include "game/online/PlayGameServices.h"

namespace game {

void GameOnlineCalls::unlockAchievement(std::string_view chapterName) {
    if (Achievments* menu = Achievments::achievmentsInstance.find()) return menu->Unlock(chapterName);
    // Most chapters end far from the menu that holds the achievements: the
    // identifiers it registered stay in force, the defaults before it did.
    if (Achievments::registeredIdentifiers) configured_.setIdentifiers(*Achievments::registeredIdentifiers);
    configured_.Unlock(chapterName);
}

void GameOnlineCalls::chapterSelected() { PlayGameServices::chapterSelected = 1; }

}  // namespace game
