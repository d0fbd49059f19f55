#pragma once
// The advertising service the game uses when no platform service is
// installed: an interstitial "loads" after a short delay and shows as a
// full-screen panel of our own with a close button. Tests tell it to fail.
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "game/hints/AdService.h"

namespace game {

class LocalInterstitial;

class LocalAdService final : public AdService {
public:
    static constexpr double kLoadDelay = 1;  // seconds from load() to its outcome

    void initialize() override { initialized_ = true; }
    std::unique_ptr<Interstitial> createInterstitial(std::string_view unitId) override;
    void poll() override;

    // While true every load fails with "no fill".
    bool failLoads = false;
    bool initialized() const { return initialized_; }
    int loadsAsked() const { return loadsAsked_; }
    // Closes the interstitial on screen, as its close button does.
    void closeShown();
    bool showing() const;

    static LocalAdService& instance();

private:
    friend class LocalInterstitial;
    void scheduleLoad(LocalInterstitial& ad);
    void showPanel(LocalInterstitial& ad);
    void forget(LocalInterstitial& ad);

    struct PendingLoad {
        LocalInterstitial* ad;
        double at;
    };
    std::vector<PendingLoad> pending_;
    LocalInterstitial* shown_ = nullptr;
    eng::Ref<eng::SceneObject> panel_;
    bool initialized_ = false;
    int loadsAsked_ = 0;
};

}  // namespace game
