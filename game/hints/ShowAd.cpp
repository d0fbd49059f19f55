/*
 * Requests an interstitial if an AdManager exists, and switches its object off either way.
 */
#include "game/hints/ShowAd.h"

#include "game/hints/AdManager.h"

namespace game {

void ShowAd::onTapReleased() {
    if (AdManager* ads = AdManager::adManaderInstance.get()) ads->ShowInterstitial();
    object().setActive(false);
}

}  // namespace game
