/*
 * Calls ShowHide when a tutorial instance is registered; num becomes 1 either way.
 */
#include "game/story/InstructionStart.h"

#include "game/inventory/InventoryInstruct.h"

namespace game {

void InstructionStart::start() {
    if (auto* tutorial = InventoryInstruct::inventoryInstructInstance.get()) tutorial->ShowHide();
    InventoryInstruct::num = 1;
}

}  // namespace game
