/*
 * Moves a tapped object's item into the registered inventory and then hides the object, and also
 * supplies the scene rules that check the item can be used. Pickup() stops early when the item is
 * unset or Add() refuses it.
 */
#include "game/inventory/ItemPickup.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/PlayerController.h"
#include "game/camera/Required.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/SolutionItem.h"
#include "game/story/Dialogue.h"

namespace game {

void ItemPickup::describeRules(eng::Rules<ItemPickup>& rules) {
    rules.servesTag("Pickup Item");
    rules.required("item", &ItemPickup::item, "set it to the id of the item record it gives");
    // The item must have somewhere to go: the object named after its solution.
    rules.check([](const ItemPickup& self, const eng::RuleScene& scene, eng::RuleProblems& out) {
        // An unset item is already covered by the required rule above, and an empty solName leaves
        // no target to look for.
        if (!self.item || self.item->solName.empty()) return;
        const std::string& solName = self.item->solName;
        // For example, an item with solName "Solution Vent" needs an object of exactly that name
        // in the same scene, carrying a SolutionItem.
        eng::SceneObject* target = scene.findNamed(solName);
        if (!target)
            out.push_back(self.object().path() + ": ItemPickup.item: the item's solName \"" + solName +
                          "\" names no object of this scene; name its target so, or fix the solName");
        else if (!target->get<SolutionItem>())
            out.push_back(eng::lacks(*target, eng::aClass("SolutionItem"),
                                     "the item \"" + self.item->name + "\" is used on it; add one"));
    });
}

void ItemPickup::Pickup() {
    playSound("Pickup Item");
    if (!item) {
        reportUnset(*this, "ItemPickup.item");
        return;
    }
    auto* inventory = Inventory::instance.get();
    // A full inventory leaves the object where it is, to be tapped again later.
    if (!inventory || !inventory->Add(item) || !PlayerController::playerClickOn) return;
    // Reached only once Add() has accepted the item, so a refused pickup keeps its dialogue
    // trigger.
    retireDialogueTrigger(item->dialogueObjectNo);
    object().setActive(false);
}

}  // namespace game
