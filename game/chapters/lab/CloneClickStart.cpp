/*
 * Shows a panel's sequence on its pads, matches taps against it, and opens a door once the six
 * panels are done. The start button's tap runs ShowSequence, which leaves the window of recorded
 * taps untouched. A pad's tap stores currentNumber and calls CheckSequence, which goes on to
 * Complete on a match. Complete marks the panel in the class-wide Base, which is how the panel
 * finished last knows to call OpenTimePortal.
 */
#include "game/chapters/lab/CloneClickStart.h"

#include <algorithm>
#include <string>

#include "engine/Collider.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Tween.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/PuzzleSteps.h"
#include "game/story/Dialogue.h"

namespace game {

namespace {

constexpr eng::Color kBlack{0, 0, 0, 1};

}  // namespace

void CloneClickStart::describeRules(eng::Rules<CloneClickStart>& rules) {
    rules.required("timePortalDoor", &CloneClickStart::timePortalDoor, "set it to the time portal room's door");
    rules.required("timePortalDoorCollider", &CloneClickStart::timePortalDoorCollider,
                   "set it to the door's walk-through tap target");
    rules.required("timePortalDoorUi", &CloneClickStart::timePortalDoorUi, "set it to the door's locked prompt");
    rules.check([](const CloneClickStart& self, const eng::RuleScene&, eng::RuleProblems& out) {
        const std::string where = self.object().path() + ": CloneClickStart.";
        if (self.BaseNumber < 1 || self.BaseNumber > kPanels)
            out.push_back(where + "BaseNumber: " + std::to_string(self.BaseNumber) + " is not a panel number 1 to 6");
        // The size is tested first, so an empty list never reaches begin() + 1.
        const bool sequenceOk =
            self.GlowNumber.size() == kSteps + 1 &&
            std::all_of(self.GlowNumber.begin() + 1, self.GlowNumber.end(), [](int p) { return p >= 1 && p <= kPads; });
        if (!sequenceOk)
            out.push_back(where + "GlowNumber: list 7 numbers, slot 0 unused and slots 1 to 6 the pads 1 to 9 of the "
                                  "sequence");
        // Returns early because the loop below indexes slots 1 to 9.
        if (self.Number.size() != kPads + 1) {
            out.push_back(where + "Number: list 10 objects, slot 0 unused and slots 1 to 9 the pads");
            return;
        }
        for (int p = 1; p <= kPads; ++p) {
            const eng::SceneObject* pad = self.Number[static_cast<std::size_t>(p)].get();
            if (!pad) out.push_back(where + "Number: pad " + std::to_string(p) + " is not set");
            else if (!pad->get<eng::Renderer>() || !pad->get<eng::Collider>())
                out.push_back(where + "Number: pad " + std::to_string(p) + " '" + pad->path() +
                              "' needs a Renderer (it glows) and a collider (it is tapped)");
        }
    });
}

void CloneClickStart::onEnable() {
    // Brings the button back after a sequence that was cut short, but not on a completed panel.
    if (completeEnable == 0) steps::setOwnCollider(object(), true);
}

void CloneClickStart::onTapDown() {
    playSound("Right Answer");
    startRoutine(ShowSequence());
}

void CloneClickStart::setPadColliders(bool enabled) {
    for (std::size_t p = 1; p < Number.size(); ++p)
        if (eng::SceneObject* pad = Number[p].get()) steps::setOwnCollider(*pad, enabled);
}

eng::Routine CloneClickStart::ShowSequence() {
    steps::setOwnCollider(object(), false);
    co_await eng::Wait(1);
    setPadColliders(false);
    // Each step takes two seconds, one to go dark and one to glow again, so six steps after the
    // opening second make 13 seconds in all. A shorter list ends the loop early.
    for (i = 1; i <= kSteps && static_cast<std::size_t>(i) < GlowNumber.size(); ++i) {
        x = GlowNumber[static_cast<std::size_t>(i)];
        playSound("Digital Button 2");
        // A step with no usable pad or Renderer gives null; its sound and waits still run, so the
        // rhythm holds.
        eng::Renderer* glow = x >= 1 && static_cast<std::size_t>(x) < Number.size() && Number[static_cast<std::size_t>(x)]
                                  ? Number[static_cast<std::size_t>(x)]->get<eng::Renderer>()
                                  : nullptr;
        if (glow) eng::tween::emission(*glow, kBlack, 1);
        co_await eng::Wait(1);
        if (glow) eng::tween::emission(*glow, kGlow, 1);
        co_await eng::Wait(1);
    }
    setPadColliders(true);
    steps::setOwnCollider(object(), true);
}

void CloneClickStart::CheckSequence() {
    // With the window full, the oldest tap drops out to make room for the new one. For the
    // sequence 3 1 4 1 5 9, taps 2 3 1 4 1 5 fill the window without a match; a 9 then turns it
    // into 3 1 4 1 5 9, which completes the panel.
    if (z == kSteps) std::shift_left(H.begin(), H.end(), 1);
    else ++z;
    // Either branch leaves z between 1 and 6, so the index stays within 0 to 5.
    H[static_cast<std::size_t>(z - 1)] = currentNumber;
    if (z == kSteps && GlowNumber.size() == kSteps + 1 && std::equal(H.begin(), H.end(), GlowNumber.begin() + 1))
        Complete();
}

void CloneClickStart::Complete() {
    // A BaseNumber out of range leaves Base as it was, yet the panel still goes dark and its
    // colliders go off.
    if (BaseNumber >= 1 && BaseNumber <= kPanels) Base[static_cast<std::size_t>(BaseNumber)] = 1;
    else
        eng::log::error("CloneClickStart on '" + object().path() + "' has BaseNumber " + std::to_string(BaseNumber) +
                        ", not 1 to 6; its completion counts for no panel");
    for (std::size_t p = 1; p < Number.size(); ++p) {
        eng::SceneObject* pad = Number[p].get();
        if (!pad) continue;
        playSound("Air Whoosh");
        steps::setOwnCollider(*pad, false);
        if (auto* r = pad->get<eng::Renderer>()) {
            eng::tween::emission(*r, kBlack, 1);
            eng::tween::color(*r, kBlack, 1);
        }
    }
    steps::setOwnCollider(object(), false);
    completeEnable = 1;
    // Slot 0 belongs to no panel, so the test starts at slot 1.
    if (std::all_of(Base.begin() + 1, Base.end(), [](int b) { return b == 1; })) OpenTimePortal();
}

void CloneClickStart::OpenTimePortal() {
    // The door fields used are those of the panel completed last, so every panel needs them set,
    // not just one.
    steps::show(timePortalDoorUi, *this, "CloneClickStart.timePortalDoorUi", false);
    steps::show(timePortalDoorCollider, *this, "CloneClickStart.timePortalDoorCollider", true);
    playSound("Door Open");
    steps::turn(timePortalDoor, *this, "CloneClickStart.timePortalDoor", {0, 0, -30}, 2);
    showDialogue(9);
    retireDialogueTrigger(9);
}

}  // namespace game
