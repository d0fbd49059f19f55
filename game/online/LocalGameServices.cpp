/*
 * Plays the game-services client out of the settings store, with both sign-in callbacks run before
 * their call returns. A successful authenticate makes the profile and opens the player id, name
 * and auth code; an unsuccessful one closes them again. Achievements do not depend on the sign-in.
 */
#include "game/online/LocalGameServices.h"

#include <ctime>
#include <random>

#include "engine/App.h"

namespace game::online {
namespace {

constexpr const char* kPlayerIdKey = "GameServices.playerId";
constexpr const char* kDisplayNameKey = "GameServices.displayName";

std::string achievementKey(const std::string& id) { return "GameServices.achievement." + id; }

// The profile is made once per installation and then read back.
void ensureProfile() {
    if (eng::settings::getString(kPlayerIdKey).empty()) {
        std::random_device rd;
        std::string id = "p";
        for (int i = 0; i < 20; ++i) id += static_cast<char>('0' + rd() % 10);
        eng::settings::setString(kPlayerIdKey, id);
    }
    // Tests for the key, not for empty text as with the id, so a stored empty name stays.
    if (!eng::settings::hasKey(kDisplayNameKey))
        eng::settings::setString(kDisplayNameKey, LocalGameServices::kDefaultDisplayName);
}

}  // namespace

std::string LocalGameServices::today() {
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &parts);
    return text;
}

void LocalGameServices::authenticate(Interactivity interactivity, std::function<void(int status)> done) {
    requests_.push_back(interactivity);
    // Set before done runs, because the callback may go straight on to authenticateLocalUser and
    // serverAuthCode, which read it.
    signedIn_ = nextStatus_ == kSuccess;
    if (signedIn_) ensureProfile();
    done(nextStatus_);
}

void LocalGameServices::authenticateLocalUser(std::function<void(bool success)> done) {
    done(activated_ && signedIn_);
}

std::string LocalGameServices::serverAuthCode() {
    if (!signedIn_ || !configuration_.requestServerAuthCode) return "";
    // Built from the stored player id, so repeated sign-ins give the same code and LocalCloudAuth
    // hashes it to the same user id.
    return "local-code:" + playerId();
}

std::string LocalGameServices::playerId() { return signedIn_ ? eng::settings::getString(kPlayerIdKey) : ""; }
std::string LocalGameServices::displayName() { return signedIn_ ? eng::settings::getString(kDisplayNameKey) : ""; }

void LocalGameServices::unlockAchievement(const std::string& id) {
    // Recorded before the check below, so repeated and empty ids are listed too.
    unlocks_.push_back(id);
    if (id.empty() || eng::settings::hasKey(achievementKey(id))) return;  // unlocked once, on its first date
    eng::settings::setString(achievementKey(id), today());
}

std::optional<std::string> LocalGameServices::achievementUnlockedDate(const std::string& id) {
    if (!eng::settings::hasKey(achievementKey(id))) return std::nullopt;
    return eng::settings::getString(achievementKey(id));
}

}  // namespace game::online
