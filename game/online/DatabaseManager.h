#pragma once
// The player's record in the cloud database: read once, 15 s after the menu
// starts, and created when it is missing; then analytics are switched on.
// Runs until a chapter is chosen in the run, like the sign-in.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Routine.h"
#include "game/online/OnlineServices.h"
#include "game/online/User.h"

namespace game {

class DatabaseManager : public eng::Behaviour {
public:
    static constexpr float kRecordDelay = 15;
    static constexpr const char* kUsersNode = "Users";
    static constexpr const char* kNoAddressText =
        "DatabaseManager: no database address is set; the user record is neither read nor written";
    static constexpr const char* kNoCloudUserText =
        "DatabaseManager: no cloud user id is known yet; the user record is neither read nor written";

    // Written by the cloud sign-in on its thread, read here on the frame thread.
    static inline online::SharedText CloudUserId;

    std::string databaseAddress;  // the database root, "https://host/path"; none: no record step
    EQ_FIELDS(DatabaseManager, databaseAddress)

    // Taken when the record step runs.
    online::DatabaseReference dbReference;
    std::string DeviceId;
    std::string UserId;
    std::string UserName;

    void start() override;

    eng::Routine DatabaseGet();
    void GetUserData();
    // On the read's thread: the values travel with the call, as the behaviour
    // may be gone by then.
    static void CreateUser(const online::DatabaseReference& node, const User& user);
};

}  // namespace game
