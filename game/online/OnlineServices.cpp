/*
 * Holds a non-owning pointer to the installed services and logs their absence once; the next
 * setServices call, even with null, arms that error again.
 */
#include "game/online/OnlineServices.h"

#include "engine/Log.h"

namespace game::online {
namespace {
OnlineServices* installed = nullptr;
bool reportedMissing = false;
}  // namespace

OnlineServices* services() {
    if (!installed && !reportedMissing) {
        eng::log::error("No online services are installed; the online calls are skipped");
        reportedMissing = true;
    }
    return installed;
}

void setServices(OnlineServices* services) {
    installed = services;
    reportedMissing = false;
}

}  // namespace game::online
