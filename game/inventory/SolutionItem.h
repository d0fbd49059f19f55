#pragma once
// A target an item is used on: its object's name equals the item's solName.
// The drop takes the item out of the inventory and plays the effect its
// solution name chooses.
#include "engine/Behaviour.h"
#include "engine/ClassValues.h"
#include "engine/Fields.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "game/inventory/Item.h"

namespace game {

class SolutionItem : public eng::Behaviour {
public:
    Item* item = nullptr;                      // the item that belongs here
    eng::Ref<eng::SceneObject> object1, object2, object3;  // what the effect moves, shows or hides
    EQ_FIELDS(SolutionItem, item, object1, object2, object3)

    static inline int piecesCount = 0;  // shape pieces placed on their board
    static inline int booksCount = 0;   // books placed on their shelf
    EQ_CLASS_VALUES(SolutionItem, piecesCount, booksCount)

    // The drop, started by the tap handler on the tapped target.
    eng::Routine Dropping();
    // Starts Dropping on this target.
    void Drop();
};

}  // namespace game
