#pragma once
// The online services of a run on these machines: the local clients, the cloud
// database over HTTP, and the worker thread the local clients complete on.
// The concrete clients stay reachable so that tests can script their answers.
#include <filesystem>
#include <memory>

#include "game/online/LocalCloudServices.h"
#include "game/online/LocalGameServices.h"
#include "game/online/OnlineServices.h"

namespace game::online {

class LocalOnline {
public:
    // Crash reports go to dataFolder. Build it on the frame thread.
    explicit LocalOnline(const std::filesystem::path& dataFolder);
    ~LocalOnline();
    LocalOnline(const LocalOnline&) = delete;
    LocalOnline& operator=(const LocalOnline&) = delete;

    OnlineServices& services() { return services_; }
    LocalGameServices& gameServices() { return *gameServices_; }
    LocalCloudAuth& cloudAuth() { return *cloudAuth_; }
    LocalCloudPlatform& cloudPlatform() { return *cloudPlatform_; }
    LocalEngineServices& engineServices() { return *engineServices_; }
    // Waits until every completion queued so far, and the database requests,
    // have run.
    void drain();

private:
    std::unique_ptr<Worker> worker_;  // made first; joined first (see the destructor)
    OnlineServices services_;
    LocalGameServices* gameServices_;
    LocalCloudAuth* cloudAuth_;
    LocalCloudPlatform* cloudPlatform_;
    LocalEngineServices* engineServices_;
};

}  // namespace game::online
