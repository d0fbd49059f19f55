/*
 * Registers the lock classes with the engine's registry so that scene data can create them by
 * name. The shared templates KeypadButton and KeypadCheck are not registered themselves, only the
 * concrete keys and checks built on them. A new lock class needs both its header above and a call
 * in the function below.
 */
#include "engine/ClassRegistry.h"
#include "game/locks/Keyboard10Button.h"
#include "game/locks/Keyboard10Check.h"
#include "game/locks/Keyboard6Button.h"
#include "game/locks/Keyboard6Check.h"
#include "game/locks/Keyboard8Button.h"
#include "game/locks/Keyboard8Check.h"
#include "game/locks/LoadUIPin.h"
#include "game/locks/LoadUIPuzzleImages.h"
#include "game/locks/Lock16Check.h"
#include "game/locks/Lock16Numbers.h"
#include "game/locks/PinSprites.h"
#include "game/locks/RollLock.h"
#include "game/locks/SquareLockButton.h"
#include "game/locks/SquaredLockCheck.h"
#include "game/locks/Unlock.h"

namespace game {

// The code-lock classes scene files may name.
void registerLocksClasses(eng::ClassRegistry& registry) {
    registry.addComponent<SquareLockButton>();
    registry.addComponent<Lock16Numbers>();
    registry.addComponent<Keyboard6Button>();
    registry.addComponent<Keyboard8Button>();
    registry.addComponent<Keyboard10Button>();
    registry.addComponent<SquaredLockCheck>();
    registry.addComponent<Lock16Check>();
    registry.addComponent<Keyboard6Check>();
    registry.addComponent<Keyboard8Check>();
    registry.addComponent<Keyboard10Check>();
    registry.addComponent<RollLock>();
    // PinSprites is plain data declared with EQ_RECORD, not a Behaviour on a scene object, so it
    // goes in as a record; LoadUIPin holds a pointer to one.
    registry.addRecord<PinSprites>();
    registry.addComponent<LoadUIPin>();
    registry.addComponent<LoadUIPuzzleImages>();
    registry.addComponent<Unlock>();
}

}  // namespace game
