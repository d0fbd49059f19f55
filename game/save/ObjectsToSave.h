#pragma once
// Carries what the player changed in a scene across scene loads and restarts:
// which of the listed objects are switched on, how they are turned, whether
// their colliders are enabled, and what the inventory holds.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/RegisteredInstance.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "game/inventory/Item.h"
#include "game/save/SaveData.h"

namespace game {

class ObjectsToSave : public eng::Behaviour {
public:
    static inline eng::RegisteredInstance<ObjectsToSave> objectToSaveInstance{
        "ObjectsToSave", "More than one instance of objectToSaveInstance found!"};

    std::vector<eng::Ref<eng::SceneObject>> saveObject;  // saved in this order; the record keeps it
    std::vector<Item*> inventoryItems;                   // every item the inventory may hold here
    std::string fileSaveName;                            // this scene's scene-object save name
    EQ_FIELDS(ObjectsToSave, saveObject, inventoryItems, fileSaveName)

    SaveData localSaveData;  // built by the last save
    SaveData getData;        // read by the last restore

    void setUp() override { objectToSaveInstance.claim(*this); }
    void start() override { startRoutine(LateStart()); }

    // Writes this scene's scene-object record.
    void OnSave();
    // Reads the record, if there is one, and applies it: objects, then inventory.
    void OnLoad();
    // Whether this visit's record has been looked for (and applied, if there was one).
    bool loadedThisVisit() const { return loadedThisVisit_; }

private:
    bool loadedThisVisit_ = false;

    // After every other behaviour of the scene has started; an object routine.
    eng::Routine LateStart();
    void restoreObjects();
    void restoreInventory();
};

}  // namespace game
