#pragma once
// The run-long owner of the interstitial adverts: it keeps one loaded in the
// background and shows it when a trigger asks.
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/ClassValues.h"
#include "engine/Fields.h"
#include "engine/RegisteredInstance.h"
#include "game/hints/AdService.h"

namespace game {

class AdManager : public eng::Behaviour {
public:
    static inline eng::RegisteredInstance<AdManager> adManaderInstance{
        "AdManager", "More than one adManaderInstance found!"};
    static constexpr float kFirstRequestDelay = 5;
    // A failed load is retried after a delay that doubles with each failure in
    // a row, up to the cap, so a device without a connection does not spin.
    static constexpr float kFirstRetryDelay = 2;
    static constexpr float kMaxRetryDelay = 120;

    // The failures in a row since the last successful load.
    static inline int failedLoads = 0;
    EQ_CLASS_VALUES(AdManager, failedLoads)

    std::string interstitialId;  // the service's unit identifier, set from the configuration at start
    std::string unitId;          // configuration: the interstitial unit
    EQ_FIELDS(AdManager, unitId, interstitialId)

    void setUp() override;
    void start() override;
    void update() override { adService().poll(); }

    void RequestInterstitial();
    void ShowInterstitial();

    // The delay before the retry after `failures` failed loads in a row.
    static float retryDelay(int failures);

private:
    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad(const std::string& reason);
    void HandleOnAdOpening() {}
    void HandleOnAdClosed() { RequestInterstitial(); }
    eng::Routine FirstRequest();
    eng::Routine RetryLater(float seconds);

    std::unique_ptr<Interstitial> interstitial;
    eng::RoutineId retry_;
};

}  // namespace game
