/*
 * Runs a cycle of adverts: request, load, show, and request again on close. Each request replaces
 * the advert held before. The events come in through poll, called from update; a load clears the
 * count of failures, and a failure schedules a retry by that count.
 */
#include "game/hints/AdManager.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/World.h"

namespace game {

void AdManager::setUp() {
    if (adManaderInstance.claim(*this)) world().keepAcrossLoads(object());
}

void AdManager::start() {
    interstitialId = unitId;
    startRoutine(FirstRequest());
}

eng::Routine AdManager::FirstRequest() {
    co_await eng::Wait(kFirstRequestDelay);
    adService().initialize();
    RequestInterstitial();
}

void AdManager::RequestInterstitial() {
    // A retry still waiting would otherwise replace this new advert later.
    if (retry_) stopRoutine(std::exchange(retry_, {}));
    interstitial = adService().createInterstitial(interstitialId);  // the old one is destroyed
    interstitial->events = {
        [this] { HandleOnAdLoaded(); },
        [this](const std::string& reason) { HandleOnAdFailedToLoad(reason); },
        [this] { HandleOnAdOpening(); },
        [this] { HandleOnAdClosed(); },
    };
    interstitial->load();
}

void AdManager::ShowInterstitial() {
    if (interstitial && interstitial->isLoaded()) interstitial->show();
}

float AdManager::retryDelay(int failures) {
    // Failures 1, 2 and 3 wait 2, 4 and 8 s; the seventh would wait 128 and gets 120.
    const int doublings = std::clamp(failures - 1, 0, 30);
    return std::min(kFirstRetryDelay * std::exp2(static_cast<float>(doublings)), kMaxRetryDelay);
}

void AdManager::HandleOnAdLoaded() { failedLoads = 0; }

void AdManager::HandleOnAdFailedToLoad(const std::string& reason) {
    ++failedLoads;
    const float delay = retryDelay(failedLoads);
    eng::log::info("Interstitial failed to load (" + reason + "); retrying in " + std::to_string(static_cast<int>(delay)) + " s");
    retry_ = startRoutine(RetryLater(delay));
}

eng::Routine AdManager::RetryLater(float seconds) {
    co_await eng::Wait(seconds);
    // Cleared first, or RequestInterstitial would stop the routine it is running in.
    retry_ = {};
    RequestInterstitial();
}

}  // namespace game
