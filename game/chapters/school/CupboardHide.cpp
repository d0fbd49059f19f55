/*
 * Hides the rest of a group some time after a tap and brings it back when
 * PlayerController::inFocus is 0. A released tap starts HideOthers, while update does the
 * restoring from the same cupboards list.
 */
#include "game/chapters/school/CupboardHide.h"

#include <string>

#include "game/interaction/PlayerController.h"

namespace game {

void CupboardHide::describeRules(eng::Rules<CupboardHide>& rules) {
    rules.check([](const CupboardHide& self, const eng::RuleScene&, eng::RuleProblems& out) {
        const std::string where = self.object().path() + ": CupboardHide.";
        if (self.cupboards.size() < 2 || self.cupboards.size() > kGroup + 1)
            out.push_back(where + "cupboards: list up to 8 objects, slot 0 unused and slots 1 to 7 the group");
        else if (self.cupboardNumber < 1 || self.cupboardNumber >= static_cast<int>(self.cupboards.size()))
            out.push_back(where + "cupboardNumber: " + std::to_string(self.cupboardNumber) + " is not a slot of cupboards");
    });
}

void CupboardHide::update() {
    if (PlayerController::inFocus != 0) return;
    // Only inactive cupboards are switched on, so nothing changes once all show. Counter i is a
    // member, but neither loop waits inside, so update and HideOthers cannot disturb each other's
    // count.
    for (i = 1; i < static_cast<int>(cupboards.size()) && i <= kGroup; ++i)
        if (eng::SceneObject* c = cupboards[static_cast<std::size_t>(i)].get(); c && !c->activeSelf()) c->setActive(true);
}

void CupboardHide::onTapReleased() { startRoutine(HideOthers()); }

eng::Routine CupboardHide::HideOthers() {
    // Once the camera has flown in.
    co_await eng::Wait(1.1f);
    // This cupboard stays: hiding it would end this routine with it.
    for (i = 1; i < static_cast<int>(cupboards.size()) && i <= kGroup; ++i)
        if (eng::SceneObject* c = cupboards[static_cast<std::size_t>(i)].get(); c && i != cupboardNumber)
            c->setActive(false);
    if (PlayerController::inFocus == 3) {
        PlayerController::inFocus = 1;
        PlayerController::playerClickOn = true;
    }
}

}  // namespace game
