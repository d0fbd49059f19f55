/*
 * Adds the behaviours that save, load and reset progress to the class registry it is given; plain
 * records such as SaveData and ScriptData are not components and are not added.
 */
#include "engine/ClassRegistry.h"
#include "game/save/ObjectsToSave.h"
#include "game/save/ResetGame.h"
#include "game/save/ResetGameUI.h"
#include "game/save/ScriptDataToSave.h"
#include "game/save/SerializationManager.h"

namespace game {

// The save classes scene files may name.
void registerSaveClasses(eng::ClassRegistry& registry) {
    registry.addComponent<SerializationManager>();
    registry.addComponent<ObjectsToSave>();
    registry.addComponent<ScriptDataToSave>();
    registry.addComponent<ResetGame>();
    registry.addComponent<ResetGameUI>();
}

}  // namespace game
