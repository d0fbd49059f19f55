#pragma once
// The game-services client kept on the device: a player profile made on the
// first run and kept in the settings store, and the achievements unlocked with
// their dates. Frame thread only, as the settings store is.
//
// Settings keys: "GameServices.playerId", "GameServices.displayName",
// "GameServices.achievement.<identifier>" (the unlock date).
#include <string>
#include <vector>

#include "game/online/OnlineServices.h"

namespace game::online {

class LocalGameServices final : public GameServicesClient {
public:
    static constexpr const char* kDefaultDisplayName = "Player";

    void initialize(const Configuration& configuration) override { configuration_ = configuration; }
    void activate() override { activated_ = true; }
    void authenticate(Interactivity interactivity, std::function<void(int status)> done) override;
    void authenticateLocalUser(std::function<void(bool success)> done) override;
    std::string serverAuthCode() override;
    std::string playerId() override;
    std::string displayName() override;
    void unlockAchievement(const std::string& id) override;
    std::optional<std::string> achievementUnlockedDate(const std::string& id) override;

    // What the next sign-in answers: 0 success, 7 failed, any other value
    // another non-success (5, a cancelled prompt).
    void scriptSignInStatus(int status) { nextStatus_ = status; }
    bool signedIn() const { return signedIn_; }
    const std::vector<Interactivity>& signInRequests() const { return requests_; }
    const Configuration& configuration() const { return configuration_; }
    // The date an unlock is kept under, "2026-12-23" (UTC).
    static std::string today();
    // Every identifier passed to unlockAchievement, in order.
    const std::vector<std::string>& unlockRequests() const { return unlocks_; }

private:
    Configuration configuration_;
    bool activated_ = false;
    bool signedIn_ = false;
    int nextStatus_ = kSuccess;
    std::vector<Interactivity> requests_;
    std::vector<std::string> unlocks_;
};

}  // namespace game::online
