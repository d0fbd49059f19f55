#pragma once
// The platform clients the online behaviours call, each behind a narrow
// interface of our own: only what the game passes and what it relies on.
//
// Threads: game-services answers and the review launch come back on the frame
// thread. Cloud authentication, the cloud database, the dependency check and
// the engine-services start complete on a worker thread; their completions
// touch no scene object, and every member a completion calls is safe to call
// from any thread.
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace game::online {

class GameServicesClient {
public:
    struct Configuration {
        bool requestServerAuthCode = false;
        bool forceRefresh = false;
    };
    // How far the sign-in may interrupt the player.
    enum class Interactivity { NeverPrompt = 0, CanPromptAlways = 1, CanPromptOnce = 2 };
    static constexpr int kSuccess = 0;
    static constexpr int kFailed = 7;

    virtual ~GameServicesClient() = default;
    virtual void initialize(const Configuration& configuration) = 0;
    // Serves the social platform's local-user authentication from now on.
    virtual void activate() = 0;
    virtual void authenticate(Interactivity interactivity, std::function<void(int status)> done) = 0;
    // The social platform's local-user authentication (once activated).
    virtual void authenticateLocalUser(std::function<void(bool success)> done) = 0;
    virtual std::string serverAuthCode() = 0;
    virtual std::string playerId() = 0;
    virtual std::string displayName() = 0;
    virtual void unlockAchievement(const std::string& id) = 0;
    // When the achievement was unlocked ("2026-12-23"); nothing while locked.
    virtual std::optional<std::string> achievementUnlockedDate(const std::string& id) = 0;
};

class CloudAuth {
public:
    virtual ~CloudAuth() = default;
    // Signs in with a credential made from a game-services server
    // authorisation code; `done` gets whether it succeeded.
    virtual void signInWithGameServicesCode(std::string authCode, std::function<void(bool signedIn)> done) = 0;
    // The signed-in user's id, if any. Any thread.
    virtual std::optional<std::string> currentUserId() = 0;
};

class CloudDatabase {
public:
    struct Snapshot {
        bool exists = false;
        std::string json;  // the stored value, when it exists
    };
    virtual ~CloudDatabase() = default;
    // `done` gets the snapshot, or nothing when the read failed.
    virtual void readOnce(const std::string& address, const std::string& path,
                          std::function<void(std::optional<Snapshot>)> done) = 0;
    // Replaces the value at the path; the outcome is not reported.
    virtual void setRawJsonValue(const std::string& address, const std::string& path, std::string json) = 0;
};

// A node of the database, as the record step names it: an address and a path.
struct DatabaseReference {
    CloudDatabase* database = nullptr;
    std::string address;
    std::string path;

    DatabaseReference child(std::string_view segment) const {
        return {database, address, path.empty() ? std::string(segment) : path + "/" + std::string(segment)};
    }
    void readOnce(std::function<void(std::optional<CloudDatabase::Snapshot>)> done) const {
        database->readOnce(address, path, std::move(done));
    }
    void setRawJsonValue(std::string json) const { database->setRawJsonValue(address, path, std::move(json)); }
};

// The cloud app: its dependency check, its default app (which starts crash
// reporting) and the analytics switch.
class CloudPlatform {
public:
    static constexpr int kDependenciesAvailable = 0;
    virtual ~CloudPlatform() = default;
    virtual void checkAndFixDependencies(std::function<void(int status)> done) = 0;
    virtual void startDefaultApp() = 0;                                  // any thread
    virtual void setAnalyticsCollectionEnabled(bool enabled) = 0;        // any thread
};

class EngineServices {
public:
    struct Options {
        std::string environment;
    };
    virtual ~EngineServices() = default;
    // Becomes ready when the start ends; a failed start holds its exception.
    virtual std::future<void> initialize(Options options) = 0;
};

class StoreReview {
public:
    struct ReviewInfo {
        std::string storePage;
    };
    virtual ~StoreReview() = default;
    // Nothing in the result means the request reported an error.
    virtual std::future<std::optional<ReviewInfo>> requestReviewFlow() = 0;
    // Call on the frame thread.
    virtual std::future<void> launchReviewFlow(const ReviewInfo& info) = 0;
};

// Text handed from a worker thread to the frame thread.
class SharedText {
public:
    void set(std::string value) {
        std::lock_guard lock(mutex_);
        value_ = std::move(value);
    }
    std::string get() const {
        std::lock_guard lock(mutex_);
        return value_;
    }

private:
    mutable std::mutex mutex_;
    std::string value_;
};

// The clients of one run. The host builds them and installs them; the
// behaviours reach them through services().
struct OnlineServices {
    std::unique_ptr<GameServicesClient> gameServices;
    std::unique_ptr<CloudAuth> cloudAuth;
    std::unique_ptr<CloudDatabase> database;
    std::unique_ptr<CloudPlatform> cloudPlatform;
    std::unique_ptr<EngineServices> engineServices;
    // A new review client for each request, opening this store page.
    std::function<std::unique_ptr<StoreReview>(const std::string& storePage)> makeStoreReview;
};

// Whether an answer has arrived, without waiting for it.
template <typename T>
bool ready(const std::future<T>& answer) {
    return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// The installed services; null, with one error logged, when none is.
OnlineServices* services();
// Installs `installed` (not owned; it must outlive its use), or none for null.
void setServices(OnlineServices* installed);

}  // namespace game::online
