#include "game/inventory/ItemPickup.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/PlayerController.h"
#include "game/inventory/Inventory.h"
#include "game/story/Dialogue.h"

namespace game {

void ItemPickup::Pickup() {
    if (auto* audio = AudioManager::audioManagerInstance.get()) audio->Play("Pickup Item");
    if (!item) {
        eng::log::error("ItemPickup on \"" + object().path() + "\" names no item");
        return;
    }
    auto* inventory = Inventory::instance.get();
    // A full inventory leaves the object where it is, to be tapped again later.
    if (!inventory || !inventory->Add(item) || !PlayerController::playerClickOn) return;
    retireDialogueTrigger(item->dialogueObjectNo);
    object().setActive(false);
}

}  // namespace game
