#pragma once
// Local stand-ins for the cloud platform's clients: they answer on a worker
// thread, as the real clients do, and tests can script their answers.
#include <atomic>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

#include "game/online/OnlineServices.h"
#include "game/online/Worker.h"

namespace game::online {

// Signs in any non-empty game-services code; the cloud user id is derived
// from the code, so one player keeps one id.
class LocalCloudAuth final : public CloudAuth {
public:
    explicit LocalCloudAuth(Worker& worker) : worker_(worker) {}
    void signInWithGameServicesCode(std::string authCode, std::function<void(bool signedIn)> done) override;
    std::optional<std::string> currentUserId() override;

    void scriptRefusal(bool refuse) { refuse_ = refuse; }
    int signInAttempts() const { return attempts_; }
    // The id a code signs in as.
    static std::string userIdFor(const std::string& authCode);

private:
    Worker& worker_;
    std::atomic<bool> refuse_ = false;
    std::atomic<int> attempts_ = 0;
    std::mutex mutex_;
    std::optional<std::string> user_;
};

// The dependency check answers the scripted status; the default app starts
// crash reporting in the data folder.
class LocalCloudPlatform final : public CloudPlatform {
public:
    LocalCloudPlatform(Worker& worker, std::filesystem::path dataFolder)
        : worker_(worker), dataFolder_(std::move(dataFolder)) {}
    void checkAndFixDependencies(std::function<void(int status)> done) override;
    void startDefaultApp() override;
    void setAnalyticsCollectionEnabled(bool enabled) override { analytics_ = enabled; }

    void scriptDependencyStatus(int status) { status_ = status; }
    bool analyticsEnabled() const { return analytics_; }
    bool appStarted() const { return appStarted_; }

private:
    Worker& worker_;
    const std::filesystem::path dataFolder_;
    std::atomic<int> status_ = kDependenciesAvailable;
    std::atomic<bool> analytics_ = false;
    std::atomic<bool> appStarted_ = false;
};

class LocalEngineServices final : public EngineServices {
public:
    explicit LocalEngineServices(Worker& worker) : worker_(worker) {}
    std::future<void> initialize(Options options) override;

    void scriptFailure(bool fail) { fail_ = fail; }
    // The environment of the latest finished start; empty before one.
    std::string environment() const;

private:
    Worker& worker_;
    std::atomic<bool> fail_ = false;
    mutable std::mutex mutex_;
    std::string environment_;
};

// Opens the game's store page with the link opener (never a shell).
class LocalStoreReview final : public StoreReview {
public:
    // Set by tests: every request then reports an error.
    static inline std::atomic<bool> failRequests = false;

    LocalStoreReview(Worker& worker, std::string storePage) : worker_(worker), storePage_(std::move(storePage)) {}
    std::future<std::optional<ReviewInfo>> requestReviewFlow() override;
    std::future<void> launchReviewFlow(const ReviewInfo& info) override;

private:
    Worker& worker_;
    std::string storePage_;
};

}  // namespace game::online
