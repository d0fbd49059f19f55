/*
 * Answers whether a control can take input now.
 */
#include "engine/Selectable.h"

#include "engine/SceneObject.h"

namespace eng {

bool Selectable::usable() const {
    return interactable && object().activeInHierarchy() && !destroyPending() && !object().destroyPending();
}

}  // namespace eng
