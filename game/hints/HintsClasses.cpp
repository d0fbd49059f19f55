#include "engine/ClassRegistry.h"
#include "game/hints/AdManager.h"
#include "game/hints/ClueLog.h"
#include "game/hints/Hint.h"
#include "game/hints/ShowAd.h"

namespace game {

// The hint, clue log and advert classes scene files may name.
void registerHintsClasses(eng::ClassRegistry& registry) {
    registry.addComponent<AdManager>();
    registry.addComponent<ClueLog>();
    registry.addRecord<ClueBook>();
    registry.addComponent<Hint>();
    registry.addRecord<HintBook>();
    registry.addComponent<ShowAd>();
}

}  // namespace game
