/*
 * Makes sure that the player has a node under "Users". start launches DatabaseGet, which after its
 * delay collects the database reference and the ids and then calls GetUserData. That order
 * matters, as GetUserData copies those fields into the read's callback, from which CreateUser is
 * reached.
 */
#include "game/online/DatabaseManager.h"

#include "engine/App.h"
#include "engine/Log.h"
#include "game/online/PlayGameServices.h"

namespace game {

void DatabaseManager::start() {
    if (PlayGameServices::chapterSelected == 0) startRoutine(DatabaseGet());
}

eng::Routine DatabaseManager::DatabaseGet() {
    co_await eng::Wait(kRecordDelay);
    auto* services = online::services();
    if (!services) co_return;
    dbReference = {services->database.get(), databaseAddress, ""};
    DeviceId = eng::app::deviceUniqueIdentifier();
    UserId = services->gameServices->playerId();
    UserName = services->gameServices->displayName();
    GetUserData();
    online::CloudPlatform& platform = *services->cloudPlatform;
    platform.checkAndFixDependencies([&platform](int) { platform.setAnalyticsCollectionEnabled(true); });
}

void DatabaseManager::GetUserData() {
    if (databaseAddress.empty()) {
        eng::log::info(kNoAddressText);
        return;
    }
    // The node "Users/" itself holds every player's record: never read or
    // write it for want of an id.
    const std::string cloudUserId = CloudUserId.get();
    if (cloudUserId.empty()) {
        eng::log::info(kNoCloudUserText);
        return;
    }
    const online::DatabaseReference node = dbReference.child(kUsersNode).child(cloudUserId);
    node.readOnce([node, user = User{DeviceId, UserId, UserName}](std::optional<online::CloudDatabase::Snapshot> snapshot) {
        // No snapshot means that the read failed, which says nothing about the record; writing
        // then could replace one that exists. Only a successful read of a missing node creates it.
        if (snapshot && !snapshot->exists) CreateUser(node, user);
    });
}

void DatabaseManager::CreateUser(const online::DatabaseReference& node, const User& user) {
    node.setRawJsonValue(user.toJson());
}

}  // namespace game
