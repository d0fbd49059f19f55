/*
 * Starts the default app only once the dependency check reports that all is available; any other
 * status is logged and nothing starts.
 */
#include "game/online/CrashReportStart.h"

#include <string>

#include "engine/Log.h"
#include "game/online/OnlineServices.h"

namespace game {

void CrashReportStart::start() {
    auto* services = online::services();
    if (!services) return;
    online::CloudPlatform& platform = *services->cloudPlatform;
    // Captures the platform and not this behaviour, so the answer needs no live scene object.
    platform.checkAndFixDependencies([&platform](int status) {
        if (status == online::CloudPlatform::kDependenciesAvailable) {
            platform.startDefaultApp();
        } else {
            eng::log::error("Could not resolve all cloud platform dependencies: " + std::to_string(status));
        }
    });
}

}  // namespace game
