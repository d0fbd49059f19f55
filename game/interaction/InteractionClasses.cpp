/*
 * Gives the registry the seven interaction behaviours, one call per type. A new behaviour in this
 * group needs its own line here before scene files can name it.
 */
#include "engine/ClassRegistry.h"
#include "game/interaction/EnableClick.h"
#include "game/interaction/OnTouch.h"
#include "game/interaction/PlayerController.h"
#include "game/interaction/PlayerLab.h"
#include "game/interaction/RotateObject.h"
#include "game/interaction/SwipeDetection.h"
#include "game/interaction/UIObjectRotate.h"

namespace game {

// The interaction classes scene files may name.
void registerInteractionClasses(eng::ClassRegistry& registry) {
    registry.addComponent<PlayerController>();
    registry.addComponent<OnTouch>();
    registry.addComponent<EnableClick>();
    registry.addComponent<SwipeDetection>();
    registry.addComponent<PlayerLab>();
    registry.addComponent<RotateObject>();
    registry.addComponent<UIObjectRotate>();
}

}  // namespace game
