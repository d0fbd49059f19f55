/*
 * Hands the online component types to the registry it is given, with one template call for each
 * type and no state kept here. Each type's full definition comes from its own header above, so
 * adding a component takes both an include and a call.
 */
#include "engine/ClassRegistry.h"
#include "game/online/AchievementsPanel.h"
#include "game/online/Achievments.h"
#include "game/online/CrashReportStart.h"
#include "game/online/DatabaseManager.h"
#include "game/online/EngineServicesStart.h"
#include "game/online/IARManager.h"
#include "game/online/PlayGameServices.h"
#include "game/online/ReviewUI.h"
#include "game/online/URL.h"

namespace game {

// The online classes scene files may name.
void registerOnlineClasses(eng::ClassRegistry& registry) {
    registry.addComponent<PlayGameServices>();
    registry.addComponent<Achievments>();
    registry.addComponent<AchievementsPanel>();
    registry.addComponent<EngineServicesStart>();
    registry.addComponent<CrashReportStart>();
    registry.addComponent<DatabaseManager>();
    registry.addComponent<ReviewUI>();
    registry.addComponent<IARManager>();
    registry.addComponent<URL>();
}

}  // namespace game
