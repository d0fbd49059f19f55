/*
 * Passes a pad's number to its panel on a tap, and checks in the scene rules that pad and panel
 * refer to each other.
 */
#include "game/chapters/lab/CloneClickCheck.h"

#include <string>

#include "game/audio/AudioManager.h"
#include "game/camera/Required.h"

namespace game {

void CloneClickCheck::describeRules(eng::Rules<CloneClickCheck>& rules) {
    rules.required("CloneClickStartObject", &CloneClickCheck::CloneClickStartObject,
                   "set it to the start button of this pad's own panel");
    // A pad that reports to another panel tests its taps against the wrong sequence.
    rules.check([](const CloneClickCheck& self, const eng::RuleScene&, eng::RuleProblems& out) {
        const std::string where = self.object().path() + ": CloneClickCheck.";
        // A bad num stops here because it becomes an index below, where -1 would turn into a huge
        // std::size_t.
        if (self.num < 1 || self.num > CloneClickStart::kPads) {
            out.push_back(where + "num: " + std::to_string(self.num) + " is not a pad number 1 to 9");
            return;
        }
        const CloneClickStart* panel = self.CloneClickStartObject.get();
        // The required rule above already covers an unset panel.
        if (!panel) return;
        const auto slot = static_cast<std::size_t>(self.num);
        // The link must hold both ways: a pad with num 4 has to be the very object in slot 4 of
        // the panel's Number.
        if (slot >= panel->Number.size() || panel->Number[slot].get() != &self.object())
            out.push_back(where + "CloneClickStartObject: the panel '" + panel->object().path() + "' lists no pad " +
                          std::to_string(self.num) + " here; set it to this pad's own panel");
    });
}

void CloneClickCheck::onTapDown() {
    playSound("Digital Button 2");
    if (CloneClickStart* panel = required(CloneClickStartObject, *this, "CloneClickCheck.CloneClickStartObject")) {
        // The number goes in first, because CheckSequence takes no argument and reads
        // currentNumber.
        panel->currentNumber = num;
        panel->CheckSequence();
    }
}

}  // namespace game
