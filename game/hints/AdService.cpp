/*
 * One pointer holds the service in use; while null, the local service answers instead.
 */
#include "game/hints/AdService.h"

#include "game/hints/LocalAdService.h"

namespace game {

namespace {
AdService* installed = nullptr;
}

AdService& adService() { return installed ? *installed : LocalAdService::instance(); }
void setAdService(AdService* service) { installed = service; }

}  // namespace game
