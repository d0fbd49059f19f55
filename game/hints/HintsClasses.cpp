#include "engine/ClassRegistry.h"
#include "game/hints/AdManager.h"
#include "game/hints/Hint.h"
#include "game/hints/ShowAd.h"

namespace game {

// The hint and advert classes scene files may name.
void registerHintsClasses(eng::ClassRegistry& registry) {
    registry.addComponent<AdManager>();
    registry.addComponent<Hint>();
    registry.addRecord<HintBook>();
    registry.addComponent<ShowAd>();
}

}  // namespace game
