#include "game/save/ObjectsToSave.h"

#include <algorithm>
#include <string>
#include <variant>

#include "engine/App.h"
#include "engine/Collider.h"
#include "engine/Log.h"
#include "game/inventory/Inventory.h"
#include "game/save/SerializationManager.h"

namespace game {

eng::Routine ObjectsToSave::LateStart() {
    co_await eng::Wait(0.1f);  // every other behaviour of the scene has started
    OnLoad();
}

void ObjectsToSave::OnSave() {
    // The old file is not deleted first: Save replaces it only once the new
    // record is whole, so a save that fails keeps the last progress.
    localSaveData = {};
    for (std::size_t k = 0; k < saveObject.size(); ++k) {
        ObjectData entry;
        if (eng::SceneObject* o = saveObject[k].get()) {
            entry.name = o->name();
            entry.rotation = o->transform().rotation();
            entry.active = o->activeSelf();
            if (auto* collider = o->get<eng::Collider>()) entry.collider = collider->enabled;
        } else {
            // An empty entry keeps the objects after it at their own index.
            eng::log::error(object().path() + ": ObjectsToSave.saveObject element " + std::to_string(k) +
                            " names no object; it is saved empty");
        }
        entry.id = entry.name + " " + std::to_string(eng::random::range(0, 2147483647)) + std::to_string(k);
        localSaveData.objects.push_back(std::move(entry));
    }
    // A scene without an inventory (the menu) saves an empty one.
    if (const Inventory* inventory = Inventory::instance.find())
        for (const Item* item : inventory->items) localSaveData.inventoryObjects.push_back({item->name});
    SerializationManager::Save(fileSaveName, localSaveData);
}

void ObjectsToSave::OnLoad() {
    loadedThisVisit_ = true;
    const auto path = SerializationManager::savePath(fileSaveName);
    auto record = SerializationManager::Load(path);  // nothing, and no message, when there is no file
    if (!record) return;
    auto* data = std::get_if<SaveData>(&*record);
    if (!data) {
        eng::log::warning(path.string() + " holds a script-data record, not a scene-object record; nothing is restored");
        return;
    }
    getData = std::move(*data);
    restoreObjects();
    restoreInventory();
}

void ObjectsToSave::restoreObjects() {
    const std::size_t saved = getData.objects.size();
    if (saved > saveObject.size())
        eng::log::warning(fileSaveName + " holds " + std::to_string(saved) + " objects, but the scene saves " +
                          std::to_string(saveObject.size()) + "; the last " +
                          std::to_string(saved - saveObject.size()) + " are not restored");
    for (std::size_t k = 0; k < std::min(saved, saveObject.size()); ++k) {
        eng::SceneObject* o = saveObject[k].get();
        if (!o) continue;
        const ObjectData& entry = getData.objects[k];
        // Entries go by place in the list; one saved for another object (the
        // list was edited since) would hand its state to the wrong one.
        if (entry.name != o->name()) {
            eng::log::warning(fileSaveName + ": entry " + std::to_string(k) + " was saved for \"" + entry.name +
                              "\", but the object there now is \"" + o->name() + "\"; it is not restored");
            continue;
        }
        o->transform().setRotation(entry.rotation);
        o->setActive(entry.active);
        if (auto* collider = o->get<eng::Collider>()) collider->enabled = entry.collider;
    }
}

void ObjectsToSave::restoreInventory() {
    if (getData.inventoryObjects.empty()) return;
    Inventory* inventory = Inventory::instance.get();
    if (!inventory) return;
    for (const InventoryData& entry : getData.inventoryObjects)
        for (Item* item : inventoryItems)
            if (item && item->name == entry.name) inventory->Add(item);
}

}  // namespace game
